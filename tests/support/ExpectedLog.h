#pragma once

#include <string>
#include <vector>

namespace Devaze::Testing {

// A warning or an error in the log fails the running test, unless the test named it beforehand with one of these.

/// A line that contains this text must be logged before the test ends.
void ExpectWarning(std::string part);

/// Lines that contain this text may be logged.
void AllowWarning(std::string part);

/// Every line logged since the test began, of any level.
const std::vector<std::string>& LoggedLines();

}  // namespace Devaze::Testing

#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Devaze::Testing {

// A warning or an error in the log fails the running test or scene, unless that named it beforehand with one of these.

/// A line that contains this text must be logged before the test ends.
void ExpectWarning(std::string part);

/// Lines that contain this text may be logged.
void AllowWarning(std::string part);

/// Every line logged since the test began, of any level.
const std::vector<std::string>& LoggedLines();

/// Takes the log for the length of one test or scene, and reports each way in which it differs from what was named.
class LogWatch {
public:
    explicit LogWatch(std::function<void(const std::string& problem)> fail);
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

private:
    std::function<void(const std::string&)> _fail;
    Platform::Log::Sink _previous;
};

}  // namespace Devaze::Testing

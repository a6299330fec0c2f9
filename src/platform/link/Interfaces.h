#pragma once

#include <string>
#include <vector>

namespace Devaze::Platform::Detail {

/// What `Wire::LocalAddresses` promises, from the operating system.
std::vector<std::string> SystemAddresses();

}  // namespace Devaze::Platform::Detail

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Devaze::Platform::Files {

/// The bytes of a regular file; none when it is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Replaces a file, creating its folder, so that a crash at any moment leaves the old content or the new.
/// Only the user may read it. Throws an `Error` when it cannot be written.
void WriteAtomically(const std::string& path, std::string_view content);

/// Renames a damaged file to a name that is not taken, and returns that name; none when it could not be moved.
std::optional<std::string> SetAside(const std::string& path);

/// Where the app keeps its files: `$XDG_DATA_HOME/pindorel`.
std::string DataFolder();

/// The folder of the running program.
std::string ProgramFolder();

}  // namespace Devaze::Platform::Files

#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Error.h"

namespace Devaze::Testing {

/// An empty folder that is removed, with all it holds, when the object goes.
class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / "pindorel-XXXXXX") {
        if (!mkdtemp(_path.data())) throw Platform::Error("Cannot create " + _path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

}  // namespace Devaze::Testing

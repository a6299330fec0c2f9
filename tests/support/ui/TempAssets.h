/*
 * Puts a temporary folder ahead of the other resource folders while an object lives, so that a
 * test can write text and picture files that are looked up first.
 */
#pragma once

#include "platform/core/Files.h"
#include "platform/core/Resources.h"
#include "platform/gfx/Bitmap.h"
#include "support/TempFolder.h"

namespace Devaze::Testing {

/// Resources that come before the app's own for as long as the object lives.
class TempAssets {
public:
    TempAssets() {
        // `_before` was read by its initializer ahead of this body, so it lacks the temporary
        // folder.
        std::vector<std::string> folders = _before;
        folders.insert(folders.begin(), _folder.Path());
        Platform::Resources::SetFolders(std::move(folders));
    }
    // This body runs before `_folder` is destroyed, so the list stops naming the folder first.
    // Nested objects must go newest first, as each restores the list it found.
    ~TempAssets() { Platform::Resources::SetFolders(_before); }

    void AddText(const std::string& name, std::string_view text) const {
        Platform::Files::WriteAtomically(_folder / (name + ".txt"), text);
    }

    void AddPicture(const std::string& name, const Platform::Bitmap& picture) const {
        const std::filesystem::path path = _folder / (name + ".png");
        // A name may hold a folder, as in "DealerArt/x", which has to exist before the picture is
        // saved.
        std::filesystem::create_directories(path.parent_path());
        picture.SavePng(path);
    }

private:
    TempFolder _folder;
    std::vector<std::string> _before = Platform::Resources::Folders();
};

}  // namespace Devaze::Testing

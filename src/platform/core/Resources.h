#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Optional files shipped with the app, by name ("Icons/ic_loja"). They are looked for under `$PINDOREL_ASSETS`,
/// then in the assets folder beside the program's own. Server text ends up in names, so none can lead elsewhere.
namespace Devaze::Platform::Resources {

/// The path of the resource with that extension (".png"); none when it is absent or the name is not a plain one.
std::optional<std::string> Find(std::string_view name, std::string_view extension);

/// The content of the text resource `name`.txt.
std::optional<std::string> LoadText(std::string_view name);

/// The folders searched, in order.
const std::vector<std::string>& Folders();
void SetFolders(std::vector<std::string> folders);

/// Changes whenever the folders do, which tells a cache of resources that it is out of date.
int Generation();

/// Grows with every look for a resource, found or not, by which a cache tells what was made from resources.
int Reads();
/// Counts as a read: for a cache that hands out again what it once made from resources.
void NoteRead();

}  // namespace Devaze::Platform::Resources

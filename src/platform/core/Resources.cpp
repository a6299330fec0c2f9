/*
 * Looks for a resource by trying its name and extension under each searched folder in order, and
 * takes the first regular file. Two counters serve callers that cache: one moves when the folders
 * are replaced, the other with each lookup.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>

#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace Devaze::Platform::Resources {
namespace {

// A leading or doubled slash leaves an empty step, so "/a" and "a//b" are refused along with "..".
// A NUL is refused because stat would see the path end there.
bool IsPlainName(std::string_view name) {
    return name.find('\0') == std::string_view::npos &&
           std::ranges::none_of(Text::Split(name, '/'), [](const auto& step) { return step.empty() || step == ".."; });
}

std::vector<std::string> DefaultFolders() {
    std::vector<std::string> folders;
    if (const char* own = std::getenv("PINDOREL_ASSETS"); own && *own) folders.emplace_back(own);
    folders.push_back(Files::ProgramFolder() + "/../assets");
    return folders;
}

std::vector<std::string>& Searched() {
    static std::vector<std::string> folders = DefaultFolders();
    return folders;
}

int generation = 0;
int reads = 0;

}  // namespace

std::optional<std::string> Find(std::string_view name, std::string_view extension) {
    // Counted before the name is checked, so a refused name counts too.
    NoteRead();
    if (!IsPlainName(name)) return std::nullopt;
    for (std::string path : Folders()) {
        path.append("/").append(name).append(extension);
        if (struct stat facts{}; stat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view name) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const auto path = Find(name, ".txt");
    auto text = path ? Files::Read(*path) : std::nullopt;
    // The mark would otherwise stay as the first character of the text.
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

const std::vector<std::string>& Folders() {
    return Searched();
}

void SetFolders(std::vector<std::string> folders) {
    Searched() = std::move(folders);
    ++generation;
}

int Generation() {
    return generation;
}

int Reads() {
    return reads;
}

void NoteRead() {
    ++reads;
}

}  // namespace Devaze::Platform::Resources

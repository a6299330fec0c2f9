/*
 * Reads whole files, replaces them, moves damaged ones aside and finds the app's folders. New
 * content goes to a draft beside the target, which is synced and then renamed over it, so a
 * failure before the rename leaves the target untouched.
 */
#include "platform/core/Files.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/ScopeExit.h"

namespace Devaze::Platform::Files {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        // An interrupted write is tried again; a partial one goes on from the first byte not yet
        // written.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

/// Makes a rename inside the folder survive a power cut.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, yet `str()` still gives an empty string rather
    // than none.
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteAtomically(const std::string& path, std::string_view content) {
    std::error_code ignored;
    // A bare name such as "a.json" has an empty parent path, hence the absolute one.
    const fs::path folder = fs::absolute(path, ignored).parent_path();
    fs::create_directories(folder, ignored);

    // Reads errno, so it must run right after the call that failed. A throw builds the Error
    // before `cleanUp` can change errno.
    const auto failure = [&] { return Error("Não foi possível gravar " + path + ": " + std::strerror(errno)); };
    std::string draft = path + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);  // mode 0600
    if (file < 0) throw failure();
    // After a successful rename the draft's name is gone, and the unlink finds nothing.
    const ScopeExit cleanUp([&] {
        close(file);
        unlink(draft.c_str());
    });
    // Without the fsync before the rename, a power cut could leave the new name with incomplete
    // content.
    if (!WriteAll(file, content) || fsync(file) != 0 || rename(draft.c_str(), path.c_str()) != 0) throw failure();
    SyncFolder(folder);
}

std::optional<std::string> SetAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = path + ".damaged-" + std::to_string(number);
    fs::rename(path, aside, error);
    if (error) return std::nullopt;
    return aside;
}

std::string DataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over in favour of the home folder.
    if (data && data[0] == '/') return fs::path(data) / "pindorel";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/pindorel";
}

std::string ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace Devaze::Platform::Files

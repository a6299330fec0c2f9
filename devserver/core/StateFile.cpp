/*
 * Loads the state file once, lends its sections to their claimants and gathers them again at each
 * save. A section without a live claim keeps the raw text it was loaded with.
 */
#include "devserver/core/StateFile.h"

#include <filesystem>

#include "platform/core/Files.h"

namespace Devaze::DevServer {
namespace {

[[noreturn]] void RefuseToLoad(const std::string& path, const std::string& why) {
    throw Error("Cannot load " + path + " (" + why + "). Mend it, or move it away to start afresh.");
}

}  // namespace

StateFile::StateFile(std::string path) : _path(std::move(path)) {
    if (_path.empty() || !std::filesystem::exists(_path)) return;
    _written = Files::Read(_path).value_or("");
    try {
        _sections = Json::Read<decltype(_sections)>(_written);
    } catch (const Error& error) {
        RefuseToLoad(_path, error.what());
    }
}

// A section that was never stored skips `read`, which leaves the claimant's default in place.
// Reading comes before subscribing, so a section that fails to load never gets a writer.
Subscription StateFile::Claim(const std::string& name, const std::function<void(const std::string&)>& read,
                              std::function<std::string()> write) {
    try {
        if (const std::string& stored = _sections[name].text; !stored.empty()) read(stored);
    } catch (const Error& error) {
        RefuseToLoad(_path, name + ": " + error.what());
    }
    return _saving.Subscribe([this, name, write = std::move(write)] { _sections[name].text = write(); });
}

void StateFile::Save() {
    if (_path.empty()) return;
    // Must come before the comparison: this is where claimants put their current values into
    // `_sections`.
    _saving.Raise();
    std::string text = Json::Write(_sections);
    if (text == _written) return;
    Files::WriteAtomically(_path, text);
    _written = std::move(text);
}

}  // namespace Devaze::DevServer

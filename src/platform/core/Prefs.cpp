/*
 * Keeps preferences in an ordered map that is filled once, when a store opens its file, and
 * written back whole by Save. Setters and deletions touch only the map and raise a changed flag,
 * without which Save does nothing. The path doubles as permission to write: when it is empty,
 * because none was given or because a damaged file could not be moved, Save leaves the disk alone.
 */
#include "platform/core/Prefs.h"

#include <charconv>
#include <optional>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

// The file has one line per key between a first and a last line, so that a file cut short is told from a whole one:
//   int <key> <number>
//   text <key> <value>
// Keys and texts are percent-encoded.

namespace Devaze::Platform {
namespace {

constexpr std::string_view kFirstLine = "pindorel preferences 1\n";
constexpr std::string_view kLastLine = "end\n";

// Gives none when an escape is cut short or holds a digit that is not hex. "%41" becomes "A",
// while "%4g" fails because the number ends before the third character.
std::optional<std::string> PercentDecode(std::string_view encoded) {
    std::string text;
    while (!encoded.empty()) {
        unsigned char byte = encoded.front();
        const size_t length = byte == '%' ? 3 : 1;
        if (encoded.size() < length) return std::nullopt;
        const char* end = encoded.data() + length;
        if (byte == '%' && std::from_chars(encoded.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
        text += static_cast<char>(byte);
        encoded.remove_prefix(length);
    }
    return text;
}

}  // namespace

PrefStore::PrefStore(std::string path) : _path(std::move(path)) {
    // A missing file is no damage: the store starts empty and keeps the path, so the first save
    // creates it.
    if (access(_path.c_str(), F_OK) != 0) return;
    if (const auto content = Files::Read(_path); content && Parse(*content)) return;

    // Parse stores lines as it goes, so a failure halfway leaves some of them in the map.
    _values.clear();
    if (const auto aside = Files::SetAside(_path)) {
        Log::Warning("Preferências danificadas; o arquivo foi guardado em " + *aside);
    } else {
        Log::Warning("Preferências ilegíveis em " + _path + "; nada será gravado");
        // With no path Save returns early, so the file that could not be moved stays as it is.
        _path.clear();
    }
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void PrefStore::DeleteKey(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void PrefStore::Set(std::string_view key, Value value) {
    // The comparison covers the type too: replacing the number 1 with the text "1" is a change.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void PrefStore::Save() {
    if (!_changed || _path.empty()) return;

    std::string content(kFirstLine);
    for (const auto& [key, value] : _values) {
        const std::string name = Text::PercentEncode(key);
        const int* number = std::get_if<int>(&value);
        content += number ? fmt::format("int {} {}\n", name, *number)
                          : fmt::format("text {} {}\n", name, Text::PercentEncode(std::get<std::string>(value)));
    }
    try {
        Files::WriteAtomically(_path, content.append(kLastLine));
        _changed = false;
    } catch (const Error& error) {
        Log::Warning(error.what());
    }
}

bool PrefStore::Parse(std::string_view content) {
    if (!content.starts_with(kFirstLine) || !content.ends_with(kLastLine)) return false;
    content.remove_prefix(kFirstLine.size());
    content.remove_suffix(kLastLine.size());
    if (!content.empty() && !content.ends_with('\n')) return false;  // cut after a value that ends in "end"

    for (const std::string& line : Text::Split(content, '\n')) {
        if (line.empty()) continue;
        const auto words = Text::Split(line, ' ');
        const auto key = words.size() == 3 ? PercentDecode(words[1]) : std::nullopt;
        if (!key) return false;

        // The first word settles the type, so "text k 12" stays a text although 12 parses as a
        // number. A later line for the same key replaces the earlier one.
        if (const auto number = Text::ParseInt(words[2]); words[0] == "int" && number) {
            _values[*key] = *number;
        } else if (const auto text = PercentDecode(words[2]); words[0] == "text" && text) {
            _values[*key] = *text;
        } else {
            return false;
        }
    }
    return true;
}

PrefStore& Prefs() {
    static PrefStore store;
    return store;
}

}  // namespace Devaze::Platform

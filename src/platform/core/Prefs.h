#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Devaze::Platform {

/// Stored preferences: integers and texts by key, held in memory and written on `Save`. Keys may hold any text.
/// A key that is absent, or holds the other type, reads as the fallback.
class PrefStore {
public:
    /// A store that lives in memory only.
    PrefStore() = default;
    /// A store kept in that file. A damaged file is set aside with a warning, never overwritten.
    explicit PrefStore(std::string path);

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the file, atomically, when something changed. A failure is logged, and the next save tries again.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    bool Parse(std::string_view content);

    std::map<std::string, Value, std::less<>> _values;
    std::string _path;
    bool _changed = false;
};

/// The app's own store. It is an empty one in memory until the host, or a test, assigns another.
PrefStore& Prefs();

}  // namespace Devaze::Platform

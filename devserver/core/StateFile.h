#pragma once

#include <functional>
#include <map>
#include <string>

#include "devserver/core/Basics.h"

namespace Devaze::DevServer {

/// The one file that outlives the server: a JSON object of named sections. One that nobody claims is kept as it is.
class StateFile {
public:
    /// An empty path keeps nothing. A file that does not read is an `Error`, so that it is never overwritten.
    explicit StateFile(std::string path);

    /// Hands `read` the section, if it was stored, and asks `write` for it at every save while the token lives.
    Subscription Claim(const std::string& name, const std::function<void(const std::string&)>& read,
                       std::function<std::string()> write);

    /// Writes the file atomically if anything in it has changed.
    void Save();

private:
    std::string _path;
    std::string _written;
    std::map<std::string, Json::Raw> _sections;
    Event<> _saving;
};

/// A value that is kept in the state file. Just change it: the server saves before it answers, and once a second.
template <class T>
class Saved {
public:
    Saved(StateFile& file, const std::string& name)
        : _claim(file.Claim(
              name, [this](const std::string& text) { _value = Json::Read<T>(text); },
              [this] { return Json::Write(_value); })) {}
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

    T& operator*() { return _value; }
    const T& operator*() const { return _value; }
    T* operator->() { return &_value; }
    const T* operator->() const { return &_value; }

private:
    T _value{};
    Subscription _claim;
};

}  // namespace Devaze::DevServer

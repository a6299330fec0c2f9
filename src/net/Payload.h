#pragma once

#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace Devaze::Net {

/// A small JSON object, for a payload that has no record: `Payload("track", track, "level", 3)`.
template <class Value, class... More>
std::string Payload(std::string_view key, const Value& value, const More&... more) {
    const std::string first = "{" + Platform::Json::Write(key) + ":" + Platform::Json::Write(value);
    if constexpr (sizeof...(more) == 0) {
        return first + "}";
    } else {
        return first + "," + Payload(more...).substr(1);
    }
}

/// A name, an id or a code as the server takes it: without backslashes and double quotes.
inline std::string Stripped(std::string_view text) {
    return Platform::Text::Without(text, "\\\"");
}

}  // namespace Devaze::Net

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace Devaze::Platform {

/// What the tags around a character ask for.
struct Emphasis {
    bool bold = false;
    bool italic = false;
    int size = 0;  ///< 0: the text's own
    std::optional<Color32> color;

    bool operator==(const Emphasis&) const = default;
};

struct MarkedCharacter {
    char32_t code = 0;
    Emphasis emphasis;
};

/// Replaces `characters` with those that a reader sees of the text. Without `markup` no tag is read.
/// A tag left open holds to the end; one that closes nothing prints as it is.
void ReadCharacters(std::string_view text, bool markup, std::vector<MarkedCharacter>& characters);

}  // namespace Devaze::Platform

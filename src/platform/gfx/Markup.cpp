/*
 * Turns tagged text into characters that each carry the emphasis in force. ReadCharacters eats the
 * text from the front: an escaped bracket, a tag that OpenTags accepts, or else one plain
 * character. OpenTags keeps a separate Nest for each kind of tag, so tags of different kinds may
 * close in any order. StripMarkup runs the same reader and keeps only the codes.
 */
#include "platform/gfx/Markup.h"

#include <array>
#include <charconv>

#include "platform/core/Text.h"
#include "platform/gfx/TextLayout.h"

namespace Devaze::Platform {
namespace {

constexpr std::string_view kEscapedBracket = "<lt>";
// Bounds the search for a closing bracket, so a lone '<' does not cause a scan of the whole text.
constexpr size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();
constexpr uint32_t kLargestSize = 1000;

std::optional<uint32_t> ParseDigits(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The digits must fill the whole view: "12px" stops early and is refused, as are an empty view
    // and a value beyond 32 bits.
    return error == std::errc() && stop == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseSize(std::string_view digits) {
    const auto size = ParseDigits(digits, 10);
    // A size of 0 becomes 1, since 0 in an Emphasis stands for the text's own size; 5000 becomes
    // 1000.
    return size ? std::optional<int>(Clamp(*size, 1, kLargestSize)) : std::nullopt;
}

std::optional<Color32> ParseColor(std::string_view digits) {
    const auto value = digits.size() == 6 || digits.size() == 8 ? ParseDigits(digits, 16) : std::nullopt;
    if (!value) return std::nullopt;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    const uint32_t rgba = digits.size() == 6 ? *value << 8 | 0xFF : *value;
    const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

/// The values of the open tags of one kind, innermost last.
template <class Value>
class Nest {
public:
    bool Open(std::optional<Value> value) {
        // A malformed value arrives here as an empty optional. It is refused like a tag nested
        // deeper than 16, and the tag then prints as text.
        if (!value || _depth == _values.size()) return false;
        _values[_depth++] = *value;
        return true;
    }
    bool Close() {
        if (_depth == 0) return false;
        --_depth;
        return true;
    }
    std::optional<Value> Innermost() const { return _depth ? std::optional(_values[_depth - 1]) : std::nullopt; }

private:
    std::array<Value, 16> _values{};
    size_t _depth = 0;
};

class OpenTags {
public:
    /// Takes the tag that the text starts with, if it is one of ours.
    bool Take(std::string_view& text) {
        // The caller has checked that the text starts with '<'. For "<b>x" the end is 2, Apply
        // sees "b", and three characters are removed. A refused tag leaves the text untouched.
        const size_t end = text.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Emphasis Current() const {
        return {_bold.Innermost().has_value(), _italic.Innermost().has_value(), _size.Innermost().value_or(0),
                _color.Innermost()};
    }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kSize = "size=";
        constexpr std::string_view kColor = "color=#";
        if (tag == "b") return _bold.Open(true);
        if (tag == "i") return _italic.Open(true);
        if (tag.starts_with(kSize)) return _size.Open(ParseSize(tag.substr(kSize.size())));
        if (tag.starts_with(kColor)) return _color.Open(ParseColor(tag.substr(kColor.size())));
        if (tag == "/b") return _bold.Close();
        if (tag == "/i") return _italic.Close();
        if (tag == "/size") return _size.Close();
        return tag == "/color" && _color.Close();
    }

    Nest<bool> _bold;
    Nest<bool> _italic;
    Nest<int> _size;
    Nest<Color32> _color;
};

}  // namespace

void ReadCharacters(std::string_view text, bool markup, std::vector<MarkedCharacter>& characters) {
    characters.clear();
    OpenTags tags;
    Emphasis emphasis;
    while (!text.empty()) {
        const bool mayBeTag = markup && text.front() == '<';
        if (mayBeTag && text.starts_with(kEscapedBracket)) {
            characters.push_back({U'<', emphasis});
            text.remove_prefix(kEscapedBracket.size());
        } else if (mayBeTag && tags.Take(text)) {
            emphasis = tags.Current();
        } else {
            // After a refused tag this takes the '<' alone, so in "<<b>" the second bracket can
            // still open a tag.
            characters.push_back({Text::TakeFirst(text), emphasis});
        }
    }
}

std::string EscapeMarkup(std::string_view text) {
    // Replacing '<' is enough, because a '>' without one is plain text: "a<b>" becomes "a<lt>b>"
    // and reads back as it was.
    return Text::Replace(text, "<", kEscapedBracket);
}

std::string StripMarkup(std::string_view markup) {
    std::vector<MarkedCharacter> characters;
    ReadCharacters(markup, true, characters);
    std::u32string seen;
    for (const MarkedCharacter& character : characters) seen += character.code;
    return Text::Encode(seen);
}

}  // namespace Devaze::Platform

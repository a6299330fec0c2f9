/*
 * Reads, measures and reshapes UTF-8 text. TakeFirst is the step beneath most of it: Decode,
 * Length, Cut and Trim call it until the view they hold runs out, so they agree on what a
 * character is and on how broken bytes count. Changing case goes through Decode and Encode, while
 * searching, replacing, splitting and joining work on plain bytes. The functions keep no state
 * between calls; StartsCluster leaves its state with the caller.
 */
#include "platform/core/Text.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <utf8proc.h>

namespace Devaze::Platform::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

utf8proc_category_t CategoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

// Maps one code point to one code point, so a letter cannot grow into two. Invalid bytes come back
// as an encoded U+FFFD, which can make the result longer than the input.
std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
    return Encode(characters);
}

template <class Integer>
std::optional<Integer> Parse(std::string_view text) {
    std::string digits = Trim(text);
    // from_chars accepts a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
    // is refused; otherwise it would read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Integer value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Empty text and overflow set the error, and text left over, as in "12a", leaves `stop` short
    // of the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                        static_cast<utf8proc_ssize_t>(text.size()), &character);
    // A negative count reports an invalid sequence. Dropping a single byte then keeps the callers'
    // loops moving and lets a good character right after it be read: FF 61 gives U+FFFD, then "a".
    text.remove_prefix(bytes > 0 ? bytes : 1);
    return bytes > 0 ? character : kReplacement;
}

bool IsValid(std::string_view text) {
    // A broken byte comes back as the three bytes of U+FFFD, so the round trip differs. A U+FFFD
    // that was properly encoded in the text survives it and counts as valid.
    return Encode(Decode(text)) == text;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        // A character takes at most four bytes. A value above U+10FFFF yields no bytes and so
        // drops out.
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Decode(text)) {
        if (Length(character) == 1) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D; its low ten bits,
            // 0x200, give 0xDE00. The low half needs no subtraction, because the low ten bits of
            // 0x10000 are zero.
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

int Length(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

int Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += Length(TakeFirst(text));
    return units;
}

std::string Cut(std::string_view text, int units) {
    size_t kept = 0;
    // A character that does not fit takes `units` below zero, which leaves `kept` at the end of
    // the one before and ends the loop. Cutting "a😀" to 2 units goes 2, 1, -1 and keeps "a". A
    // limit of zero or less gives empty text.
    for (std::string_view rest = text; !rest.empty() && units > 0;) {
        units -= Length(TakeFirst(rest));
        if (units >= 0) kept = text.size() - rest.size();
    }
    return std::string(text.substr(0, kept));
}

// Two neighbours are not always enough to decide: regional indicators pair up into flags, so a
// break between two of them depends on how many came before. Hence pass the pairs in text order
// with the same state.
bool StartsCluster(char32_t before, char32_t after, int32_t& state) {
    return utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(before), static_cast<utf8proc_int32_t>(after),
                                            &state);
}

bool IsSpace(char32_t character) {
    const auto category = CategoryOf(character);
    // Tab to carriage return and U+0085 are control characters by category, so they are listed by
    // hand. The range covers the space, line and paragraph separators, which are neighbours in the
    // enum.
    return (character >= U'\t' && character <= U'\r') || character == 0x85 ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

bool IsLetterOrDigit(char32_t character) {
    const auto category = CategoryOf(character);
    // The range spans the five letter categories. Of the numbers just decimal digits count, so "½"
    // does not.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsControl(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_CC;
}

// Both ends start at the end of the text, so blank text leaves them equal and gives an empty
// result. The first visible character pulls `begin` back, and each one moves `end` past itself: "
// a b " ends with 1 and 4, giving "a b".
std::string Trim(std::string_view text) {
    size_t begin = text.size();
    size_t end = begin;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t at = text.size() - rest.size();
        if (IsSpace(TakeFirst(rest))) continue;
        begin = std::min(begin, at);
        end = text.size() - rest.size();
    }
    return std::string(text.substr(begin, end - begin));
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string Upper(std::string_view text) {
    return MapCase(text, utf8proc_toupper);
}

std::string Lower(std::string_view text) {
    return MapCase(text, utf8proc_tolower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(Lower(text), Lower(part));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

std::string Replace(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    // The view moves past each match, so a replacement is not searched again. An empty `part`
    // would match at 0 forever, so it leaves the text as it is.
    for (size_t at = 0; !part.empty() && (at = text.find(part)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return result.append(text);
}

std::string Without(std::string_view text, std::string_view characters) {
    std::string result(text);
    // Compares single bytes, so a character beyond ASCII in the list would also strip bytes that
    // other characters share.
    std::erase_if(result, [&](char each) { return characters.find(each) != std::string_view::npos; });
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each separator closes a piece and the rest follows the loop: "a,,b" gives "a", "" and "b",
    // and empty text gives one empty piece.
    for (size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses rather than contents, so an empty first piece is still followed by a
        // separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string Or(std::string_view text, std::string_view fallback) {
    return std::string(text.empty() ? fallback : text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The range check comes first because a byte such as 0xC3 would otherwise be looked up as
        // the letter U+00C3 and pass unescaped. "é" becomes %C3%A9.
        const bool plain = byte < 0x80 && (IsLetterOrDigit(byte) || Contains("-._~", std::string(1, byte)));
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace Devaze::Platform::Text

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text. Lengths and limits count UTF-16 units, as the server does; nothing depends on the C locale.
/// A byte that is not valid UTF-8 reads as U+FFFD.
namespace Devaze::Platform::Text {

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeFirst(std::string_view& text);
bool IsValid(std::string_view text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);

/// The length in UTF-16 units.
int Length(std::string_view text);
int Length(char32_t character);
/// The longest beginning of at most that many UTF-16 units. It never splits a character.
std::string Cut(std::string_view text, int units);

/// Whether a new grapheme cluster, what a reader takes for one character, starts at `after`. `state` carries what
/// came before from one call to the next; it starts at 0.
bool StartsCluster(char32_t before, char32_t after, int32_t& state);

bool IsSpace(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsControl(char32_t character);

std::string Trim(std::string_view text);
/// Empty or nothing but white space.
bool IsBlank(std::string_view text);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string Replace(std::string_view text, std::string_view part, std::string_view replacement);
/// The text without any of these ASCII characters.
std::string Without(std::string_view text, std::string_view characters);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// The text, or the fallback when it is empty.
std::string Or(std::string_view text, std::string_view fallback);

/// A whole decimal number with an optional sign and white space around it; none when it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

/// For one value of a URL: every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

}  // namespace Devaze::Platform::Text

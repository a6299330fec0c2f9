/*
 * Turns amounts, times, percentages, cards and names into the text that players read, with dots
 * between thousands and a decimal comma. The longer forms build on the basic ones, so a change to
 * `Chips` or `Countdown` also shows in `Compact`, `Signed`, `CountdownDays` and `Next`. Colours
 * are chosen on each call, so a changed setting counts from the next one.
 */
#include "ui/Formats.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "ui/Settings.h"

namespace Devaze::Game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

int WholeSeconds(double seconds) {
    // Rounding up keeps 0.2 seconds at "1s", so zero appears only when the time is over.
    return std::max(CeilToInt(seconds), 0);
}

const char* SuitSymbol(char32_t suit) {
    switch (suit) {
        case 'c': return "♣";
        case 'd': return "♦";
        case 'h': return "♥";
        default: return "♠";
    }
}

}  // namespace

std::string PageStyle::Chips(int64_t amount) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so the positions still to come don't shift. Stopping at the first
    // digit keeps -123 from becoming "-.123".
    for (int at = Count(text) - 3; at > firstDigit; at -= 3) text.insert(at, ".");
    return text;
}

std::string PageStyle::Compact(int64_t amount) {
    // Millions are tested first, since they are multiples of 1000 too. 1,500,000 gives "1500K",
    // and 1,500 stays "1.500".
    if (amount > 0 && amount % 1'000'000 == 0) return std::to_string(amount / 1'000'000) + "M";
    if (amount > 0 && amount % 1000 == 0) return std::to_string(amount / 1000) + "K";
    return Chips(amount);
}

std::string PageStyle::Countdown(double seconds) {
    // Rounded before the unit is chosen, so 59.5 gives "1m 00s" and not "60s".
    const int left = WholeSeconds(seconds);
    if (left >= kHour) return fmt::format("{}h {:02}m", left / kHour, left % kHour / kMinute);
    if (left >= kMinute) return fmt::format("{}m {:02}s", left / kMinute, left % kMinute);
    return fmt::format("{}s", left);
}

std::string PageStyle::CountdownDays(double seconds) {
    const int left = WholeSeconds(seconds);
    return left < kDay ? Countdown(seconds) : fmt::format("{}d {:02}h", left / kDay, left % kDay / kHour);
}

std::string_view PageStyle::Plural(int64_t count, std::string_view one, std::string_view many) {
    return count == 1 ? one : many;
}

std::string PageStyle::Counted(int64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count).append(" ").append(Plural(count, one, many));
}

std::string ExtraFmt::Next(int64_t milliseconds) {
    // Divides as a double to keep the fraction for rounding up: 90,001 ms gives 91 seconds, "em 1m
    // 31s".
    return "em " + PageStyle::Countdown(milliseconds / 1000.0);
}

std::string ExtraFmt::Signed(int64_t amount) {
    return (amount > 0 ? "+" : "") + PageStyle::Chips(amount);
}

std::string ExtraFmt::Percent(float percent) {
    const int tenths = RoundToInt(std::abs(percent) * 10.0);
    // The sign depends on the rounded value: -0.04 rounds to 0 tenths and shows "0%", without a
    // minus.
    const std::string whole = (percent < 0 && tenths > 0 ? "-" : "") + std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole + "%" : fmt::format("{},{}%", whole, tenths % 10);
}

std::string ExtraFmt::CardText(std::string_view code) {
    const std::u32string characters = Text::Decode(code);
    // Counts decoded characters, not bytes, so a symbol of several bytes is never split.
    if (characters.size() < 2) return "?";
    return (characters[0] == 'T' ? "10" : Text::Encode(characters.substr(0, 1))) + SuitSymbol(characters[1]);
}

std::string ExtraFmt::Cards(std::span<const std::string> codes) {
    std::vector<std::string> texts;
    for (const std::string& code : codes) texts.push_back(CardText(code));
    return Text::Join(texts, " ");
}

Color ExtraFmt::Good() {
    return Settings::ColorBlind() ? Color{0.4f, 0.78f, 1} : Color{0.55f, 0.95f, 0.62f};
}

Color ExtraFmt::Bad() {
    return Settings::ColorBlind() ? Color{1, 0.66f, 0.2f} : Color{1, 0.5f, 0.45f};
}

std::string ExtraFmt::GoodHex() {
    // Written separately from `Good`, so a change to one must be carried to the other by hand.
    return Settings::ColorBlind() ? "66C8FF" : "7CFC8A";
}

std::string SafeText::Name(std::string_view raw) {
    // Brackets go first, so that spaces they enclosed are trimmed as well: "< Ana >" gives "Ana".
    // Cutting after the trim keeps leading spaces from using up the 24 characters.
    return Text::Or(Text::Cut(Text::Trim(Text::Without(raw, "<>")), 24), "Jogador");
}

}  // namespace Devaze::Game

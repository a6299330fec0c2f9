#pragma once

#include <cstdint>
#include <span>

#include "ui/kit/Palette.h"

namespace Devaze::Game {

namespace PageStyle {

inline constexpr Color Gold = Lux::GoldLight;
inline constexpr Color Card{0.025f, 0.045f, 0.12f, 0.9f};

/// By hand category.
inline constexpr std::array<const char*, 9> HandNames{
    "Carta alta", "Par", "Dois pares", "Trinca", "Sequência", "Flush", "Full house", "Quadra", "Straight flush"};

/// "1.234.567", "-1.234".
std::string Chips(int64_t amount);
/// "5K" and "2M" for exact thousands and millions, otherwise as `Chips`.
std::string Compact(int64_t amount);
/// "1h 05m", "4m 09s" or "7s", rounded up and never negative.
std::string Countdown(double seconds);
/// From one day on "2d 03h", below it as `Countdown`.
std::string CountdownDays(double seconds);
/// `one` for exactly one, else `many`: "0 dias", "1 dia", "2 dias".
std::string_view Plural(int64_t count, std::string_view one, std::string_view many);
/// The count and its word: "1 jogador", "7 jogadores".
std::string Counted(int64_t count, std::string_view one, std::string_view many);

}  // namespace PageStyle

namespace ExtraFmt {

/// "em 1m 31s".
std::string Next(int64_t milliseconds);
/// "+1.500", "-1.500" or "0".
std::string Signed(int64_t amount);
/// With at most one decimal: "33,3%", "50%".
std::string Percent(float percent);
/// "10♥" for "Th"; "?" for a code that is too short.
std::string CardText(std::string_view code);
std::string Cards(std::span<const std::string> codes);

/// The colours of gains and losses, which follow the colour-blind setting.
Color Good();
Color Bad();
/// Six hex digits, for markup.
std::string GoodHex();

}  // namespace ExtraFmt

namespace SafeText {

/// A name fit to show: no angle brackets, trimmed, at most 24 characters, and "Jogador" when nothing is left.
std::string Name(std::string_view raw);

}  // namespace SafeText
}  // namespace Devaze::Game

/*
 * Checks the text the interface shows for amounts, times, cards, names and counted words, as
 * tables of actual and expected strings. The calls run while a table is built, and one loop then
 * compares the pairs.
 */
#include "ui/Formats.h"

#include <gmock/gmock.h>

namespace Devaze::Game {
namespace {

TEST(FormatsTest, AmountsTimesCardsAndNames) {
    using namespace PageStyle;
    // Times round up: 59.2 s becomes a full minute, and 90500 ms becomes 91 s. Compact shortens
    // whole millions to M, yet 2.5 million becomes 2500K, which loses nothing. INT64_MIN has no
    // positive counterpart in 64 bits, so its sign can't simply be flipped. The emoji at the end
    // of the long name goes whole, leaving no stray bytes.
    const std::pair<std::string, std::string> cases[]{
        {Chips(999), "999"},
        {Chips(-123456), "-123.456"},
        {Chips(INT64_MIN), "-9.223.372.036.854.775.808"},
        {Compact(0), "0"},
        {Compact(1500), "1.500"},
        {Compact(2'000'000), "2M"},
        {Compact(2'500'000), "2500K"},
        {Compact(-5000), "-5.000"},
        {Countdown(-3), "0s"},
        {Countdown(59.2), "1m 00s"},
        {CountdownDays(86399), "23h 59m"},
        {CountdownDays(86400), "1d 00h"},
        {ExtraFmt::Next(90500), "em 1m 31s"},
        {ExtraFmt::Signed(0) + ExtraFmt::Signed(1500), "0+1.500"},
        {ExtraFmt::Cards(std::vector<std::string>{"Th", "As", "é"}), "10♥ A♠ ?"},
        {SafeText::Name(" <b>Ana</b> "), "bAna/b"},
        {SafeText::Name("< >"), "Jogador"},
        {SafeText::Name(std::string(23, 'a') + "😀"), std::string(23, 'a')},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatsTest, AWordAgreesWithItsCount) {
    using namespace PageStyle;
    // The large count is 2^32 + 1, whose low 32 bits are 1: narrowed to int, it would wrongly take
    // the singular.
    const std::pair<std::string, std::string> cases[]{
        {Counted(0, "dia", "dias"), "0 dias"},
        {Counted(1, "mão", "mãos"), "1 mão"},
        {Counted(2, "amigo indicado", "amigos indicados"), "2 amigos indicados"},
        {Counted(11, "jogador", "jogadores"), "11 jogadores"},
        {Counted(int64_t{1} << 32 | 1, "ponto", "pontos"), "4294967297 pontos"},
        {std::string(Plural(1, "SEGUNDO", "SEGUNDOS")), "SEGUNDO"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace Devaze::Game

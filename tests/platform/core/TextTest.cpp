/*
 * Checks the text helpers on accented letters, emoji, broken UTF-8 and numbers. Lengths and cuts
 * count UTF-16 units although the strings are UTF-8.
 */
#include "platform/core/Text.h"

#include <gmock/gmock.h>

namespace Devaze::Platform {
namespace {

TEST(TextTest, CountsAndCutsInUtf16Units) {
    EXPECT_EQ(Text::Length("ação😀"), 6);
    EXPECT_EQ(Text::ToUtf16("é😀"), u"é😀");
    EXPECT_EQ(Text::Cut("ação😀!", 2), "aç");
    // The emoji takes units 5 and 6, so a cut at 5 would split its surrogate pair and drops it
    // whole.
    EXPECT_EQ(Text::Cut("ação😀!", 5), "ação");
    EXPECT_EQ(Text::Cut("ação😀!", 6), "ação😀");
    EXPECT_EQ(Text::Cut("a", -1), "");
}

TEST(TextTest, KnowsCaseAndSpaceBeyondAscii) {
    EXPECT_EQ(Text::Upper("ação"), "AÇÃO");
    EXPECT_TRUE(Text::ContainsIgnoreCase("O torneio já COMEÇOU", "começou"));
    EXPECT_EQ(Text::Trim("\u00A0\t a é\u2003\n"), "a é");
    EXPECT_EQ(Text::Trim(" \n"), "");
}

TEST(TextTest, SurvivesBrokenBytes) {
    EXPECT_FALSE(Text::IsValid("a\xC3"));
    // These bytes encode the lone surrogate U+D800, which UTF-8 forbids.
    EXPECT_FALSE(Text::IsValid("\xED\xA0\x80"));
    EXPECT_EQ(Text::Upper("a\xFFz\xE2\x99"), "A\uFFFDZ\uFFFD\uFFFD");
}

TEST(TextTest, ParsesWholeNumbersOnly) {
    EXPECT_EQ(Text::ParseInt(" +57 "), 57);
    EXPECT_EQ(Text::ParseInt64("-9007199254740993"), -9007199254740993);
    // 2147483648 is one more than an int can hold.
    for (const char* text : {"", "+", "+-1", "1.5", "12a", "2147483648"}) EXPECT_FALSE(Text::ParseInt(text)) << text;
}

}  // namespace
}  // namespace Devaze::Platform

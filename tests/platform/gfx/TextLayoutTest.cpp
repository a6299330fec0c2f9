/*
 * Checks how text is broken into lines, fitted, aligned, marked up and limited in length. Helpers
 * build a layout in one call and measure text at size 20, and expected values come from those
 * measurements, so most tests do not depend on the font in use. Later tests feed very long or
 * malformed text and check that the glyph count stays bounded. The last two cover loading fonts
 * and borrowing glyphs from others.
 */
#include "platform/gfx/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/gfx/FontFaces.h"
#include "support/ui/TempAssets.h"

namespace Devaze::Platform {
namespace {

// The box defaults to zero, which does no harm while wrapping is off, as the text then ignores the
// width.
TextLayout Laid(std::string_view text, TextStyle style = {.size = 20}, Vec2 box = {}) {
    TextLayout layout;
    layout.Build(text, style, box);
    return layout;
}

float WidthOf(std::string_view text, TextStyle style = {.size = 20}) {
    return Laid(text, style).Extent().x;
}

float LineHeight() {
    return Laid("x").Extent().y;
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyAWordWiderThanTheBox) {
    const TextStyle wrapping{.size = 20, .wrap = true};
    const float twoWords = WidthOf("mesa cheia");
    // Spaces at the end of a line neither force a break nor count towards its width. A line break
    // at the very end opens one more empty line, so "mesa\n\ncheia\n" has four, and even empty
    // text has one.
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {{"mesa cheia", twoWords, 1},
                 {"mesa cheia", twoWords - 1, 2},
                 {"mesa cheia     ", twoWords, 1},
                 {"mesa cheia   mesa cheia", twoWords, 2},
                 {"mesa\n\ncheia\n", 1000, 4},
                 {"mmmmmmmmm", WidthOf("mmm"), 3},
                 {"", 100, 1}};
    for (const auto& [text, width, lines] : cases) {
        const TextLayout layout = Laid(text, wrapping, {width, 0});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_LE(layout.Extent().x, width + 0.1f) << text;
    }
    EXPECT_EQ(Laid("mesa cheia", {.size = 20}, {10, 10}).LineCount(), 1);
    // Each line takes at least one character, so a box without width still ends after three lines.
    EXPECT_EQ(Laid("abc", wrapping, {0, 0}).LineCount(), 3);
}

TEST(TextLayoutTest, TruncationKeepsWholeLinesAndAlwaysTheFirst) {
    const TextStyle style{.size = 20, .lineSpacing = 1.5f, .truncate = true};
    // With a spacing of 1.5 the lines end at 1, 2.5 and 4 line heights. The third passes 3.9 and
    // is dropped, which leaves an extent of 2.5.
    const TextLayout two = Laid("a\nb\nc", style, {100, LineHeight() * 3.9f});
    EXPECT_EQ(two.LineCount(), 2);
    EXPECT_FLOAT_EQ(two.Extent().y, LineHeight() * 2.5f);
    EXPECT_EQ(Laid("a\nb\nc", style, {100, 1}).LineCount(), 1);
}

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsWithWordsWhole) {
    const auto fitted = [](std::string_view text, Vec2 box, bool wrap) {
        // Sizes are tried between 10 and 40. The boxes below are measured at size 20, so 20 is the
        // expected answer, and one pixel less gives 19.
        return Laid(text, {.wrap = wrap, .bestFitMin = 10, .bestFitMax = 40}, box).FontSize();
    };
    EXPECT_EQ(fitted("Pagar", {1000, 1000}, false), 40);
    EXPECT_EQ(fitted("Pagar", {WidthOf("Pagar"), 1000}, false), 20);
    EXPECT_EQ(fitted("Pagar", {WidthOf("Pagar") - 1, 1000}, false), 19);
    EXPECT_EQ(fitted("Pagar", {1000, LineHeight()}, false), 20);
    // Nothing fits here, so the minimum is used and the text overflows.
    EXPECT_EQ(fitted("Pagar", {1, 1}, false), 10);
    // A larger size would need to break the word itself, which wrapping could do but best fit must
    // not accept.
    EXPECT_EQ(fitted("Pagar Pagar", {WidthOf("Pagar"), 1000}, true), 20);
}

TEST(TextLayoutTest, CaretsFollowTheAlignmentAndAreFoundAgain) {
    const Vec2 box{400, 200};
    const float width = WidthOf("ação");
    // y grows upwards: the first line hangs from the top of the box at 200, so its caret starts
    // one line height below.
    EXPECT_EQ(Laid("ação", {.size = 20}, box).CaretAt(0), Rect(0, 200 - LineHeight(), 0, LineHeight()));
    EXPECT_NEAR(Laid("ação", {.size = 20, .align = Align::LowerRight}, box).CaretAt(0).x, 400 - width, 0.01);
    const Rect centred = Laid("ação", {.size = 20, .align = Align::Center}, box).CaretAt(4);
    EXPECT_NEAR(centred.x, 200 + width / 2, 0.01);
    EXPECT_NEAR(centred.Center().y, 100, 0.01);

    const std::string text = "ação 😀 fica\n\nna mesa verde ";
    // Carets count code points, so the emoji is a single step.
    const int length = static_cast<int>(Text::Decode(text).size());
    const TextLayout layout = Laid(text, {.size = 20, .wrap = true}, {100, 200});
    // The text has a wrapped line, an empty one and a trailing space, and the middle of each caret
    // must still lead back to the same index.
    for (int caret = 0; caret <= length; ++caret) EXPECT_EQ(layout.CaretNear(layout.CaretAt(caret).Center()), caret);
    // High above the text gives the first caret and far below it the last. Indexes out of range
    // are clamped in the same way.
    EXPECT_EQ(layout.CaretNear({-50, 900}), 0);
    EXPECT_EQ(layout.CaretNear({900, -900}), length);
    EXPECT_EQ(layout.CaretAt(-3), layout.CaretAt(0));
    EXPECT_EQ(layout.CaretAt(999), layout.CaretAt(length));
}

TEST(TextLayoutTest, MarkupRestylesOnlyWhenAskedAndOnlyByKnownTags) {
    const TextStyle marked{.size = 20, .markup = true};
    EXPECT_EQ(WidthOf("<b>Pote</b>", marked), WidthOf("Pote", {.size = 20, .style = FontStyle::Bold}));
    EXPECT_GT(WidthOf("<b>Pote</b>", marked), WidthOf("Pote"));
    // The empty inner pair must leave no trace, and after it closes the size is 40 again.
    EXPECT_EQ(Laid("<size=40>a<size=10></size>b</size>", marked).Extent(), Laid("ab", {.size = 40}).Extent());
    EXPECT_GT(WidthOf("<b></b>"), 0);

    // Colours take six or eight hex digits in either case, and tags left open are removed as well.
    EXPECT_EQ(StripMarkup("<color=#8C9CC8>a</color><color=#8c9cc880><i>b"), "ab");
    for (const char* plain :
         {"1 < 2 > 0", "<x>", "</b>", "<size=>", "<size=-4>", "<color=#12345>", "<color=#GGGGGG>", "<b"}) {
        // An unknown, malformed or unmatched tag stays as plain text.
        EXPECT_EQ(StripMarkup(plain), plain);
    }
    for (const std::string hostile : {"</b><size=900>Ana", "<lt>", "<<b>b>", "Ana<"}) {
        // Escaped text must come back unchanged between real tags. "Ana<" is the hard case,
        // because its last character meets the "<" of the closing tag.
        EXPECT_EQ(StripMarkup("<b>" + EscapeMarkup(hostile) + "</b>!"), hostile + "!");
    }
}

TEST(TextLayoutTest, HostileTextsAndSizesAreHarmless) {
    // The explicit length 5 keeps the zero byte and what follows it.
    const std::string texts[] = {"\xFF\xC3(\xF0\x9F", "👨‍👩‍👧 漢字 مرحبا e\u0301\uFE0F",
                                 std::string("a\0\r\t\x1B", 5), std::string(50'000, 'W'),
                                 Text::Replace(std::string(2000, '.'), ".", "<size=99999><b>x ")};
    for (const std::string& text : texts) {
        const TextLayout layout =
            Laid(text, {.wrap = true, .markup = true, .bestFitMin = 8, .bestFitMax = 30}, {300, 50});
        EXPECT_GT(layout.Extent().x, 0);
        EXPECT_GE(layout.CaretNear({150, 25}), 0);
    }
    // With a size that is not a number the layout is empty, so NaN does not spread into the
    // extent.
    EXPECT_EQ(Laid("a b", {.size = NAN, .wrap = true}, {NAN, -1}).Extent(), Vec2(0));
    // When the minimum is above the maximum, the maximum wins.
    EXPECT_EQ(Laid("a", {.bestFitMin = 50, .bestFitMax = 20}).FontSize(), 20);
}

/// A letter with that many acute accents after it.
std::string Accented(int marks) {
    return "a" + Text::Replace(std::string(marks, '.'), ".", "\u0301");
}

TEST(TextLayoutTest, AnyTextIsLaidOutToABoundedLength) {
    const std::string wide(1 << 20, 'W');
    EXPECT_EQ(Laid(wide).GlyphCount(), TextLayout::LongestText);
    EXPECT_EQ(Laid(wide).Extent(), Laid(wide.substr(0, TextLayout::LongestText)).Extent());

    // The cut counts UTF-16 units and keeps whole characters.
    const std::string faces = "a" + Text::Replace(std::string(TextLayout::LongestText, '.'), ".", "😀");
    // With a limit of 10, the "a" and four faces take 9 units and a fifth face would need units 10
    // and 11. That leaves 5 glyphs, half the limit.
    EXPECT_EQ(Laid(faces).GlyphCount(), TextLayout::LongestText / 2);

    const std::string tagged = Text::Replace(std::string(1 << 17, '.'), ".", "<b>x</b>");
    // The cut comes before the tags are read: "<b>x</b>" spends 8 units on one visible glyph.
    EXPECT_EQ(Laid(tagged, {.size = 20, .markup = true}).GlyphCount(), TextLayout::LongestText / 8);
}

TEST(TextLayoutTest, AClusterDrawsABoundedNumberOfMarks) {
    // One letter and its marks that just reach the limit. A font may merge the letter with an
    // accent, so the count is measured here instead of assumed.
    const int most = Laid(Accented(TextLayout::LongestCluster - 1)).GlyphCount();
    EXPECT_GT(most, TextLayout::LongestCluster / 2);
    for (const int marks : {TextLayout::LongestCluster, 1000, 499'999}) {
        const TextLayout layout = Laid(Accented(marks));
        EXPECT_EQ(layout.GlyphCount(), most) << marks;
        // Stacked marks widen or heighten nothing, however many there are.
        EXPECT_EQ(layout.Extent(), Laid("a").Extent()) << marks;
    }
    // Marks with no letter before them are one cluster too, and each letter starts its own.
    EXPECT_EQ(Laid(Accented(5000).substr(1)).GlyphCount(), TextLayout::LongestCluster);
    std::string row;
    for (int letter = 0; letter < 20; ++letter) row += Accented(40);
    // Holds as long as a letter with 40 accents fills a cluster up to its limit.
    EXPECT_EQ(Laid(row).GlyphCount(), 20 * most);

    const std::string family = "👨‍👩‍👧‍👦";
    // Four people and three joiners make seven code points. Two families side by side must stay
    // two clusters, so neither uses up the other's limit.
    EXPECT_EQ(Laid(family + family).GlyphCount(), 2 * Laid(family).GlyphCount());
    EXPECT_GE(Laid(family).GlyphCount(), 4);
}

TEST(TextLayoutTest, LongRunsAreShapedInPiecesThatLoseNoGlyph) {
    const struct {
        std::string piece;
        // Spaces draw no glyph: "Pote " counts 4, and "ação, " counts its four letters and the
        // comma.
        int glyphs;
    } cases[] = {{"m", 1}, {"Pote ", 4}, {"ação, ", 5}};
    for (const auto& [piece, glyphs] : cases) {
        std::string text;
        while (Text::Length(text) + Text::Length(piece) <= TextLayout::LongestText) text += piece;
        const int pieces = Text::Length(text) / Text::Length(piece);
        const TextLayout layout = Laid(text);
        EXPECT_EQ(layout.GlyphCount(), pieces * glyphs) << piece;
        // Rounding adds up over a long line, so the tolerance grows with the width, at one part in
        // ten thousand.
        EXPECT_NEAR(layout.Extent().x, pieces * WidthOf(piece), layout.Extent().x * 1e-4f) << piece;
    }
}

TEST(TextLayoutTestFonts, AMissingOrBrokenFontIsAbsent) {
    const Testing::TempAssets assets;
    Files::WriteAtomically(Resources::Folders().front() + "/Fonts/Broken.ttf", "not a font");
    // A file that exists but cannot be parsed gives the same null as a missing one, so callers
    // need a single check.
    EXPECT_EQ(Fonts::Load("Fonts/Broken"), nullptr);
    EXPECT_EQ(Fonts::Load("Fonts/Missing"), nullptr);
}

TEST(TextLayoutTestFonts, NamedFontsBorrowSymbolsAndAreEmboldenedOnlyWhenNotBold) {
    const Font* body = Fonts::Load("Fonts/Barlow-Medium");
    const Font* title = Fonts::Load("Fonts/Cinzel");
    if (!body || !title) GTEST_SKIP() << "The optional fonts are not installed";

    for (const char32_t symbol : Text::Decode("♠♥♦♣✓▶◀●○■‹›→•…–—ªº×")) {
        // The face may belong to another font. What counts is that the one returned really has the
        // symbol.
        for (const Font* font : {body, title}) EXPECT_TRUE(font->FaceFor(symbol, true, false).Has(symbol));
    }
    // The width that bold adds. It is zero for a font that is already bold, since thickening it
    // again would widen the text.
    const auto gain = [](const Font* font) {
        return WidthOf("Pote", {.font = font, .style = FontStyle::Bold}) - WidthOf("Pote", {.font = font});
    };
    EXPECT_GT(gain(body), 0);
    EXPECT_EQ(gain(title), 0);
}

}  // namespace
}  // namespace Devaze::Platform

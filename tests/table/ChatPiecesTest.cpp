/*
 * Tests small parts of the table chat: cutting and wrapping bubble texts, looking up reactions and
 * signals, and handing a submitted field from handler to handler.
 */
#include <gmock/gmock.h>

#include "support/ExpectedLog.h"
#include "table/Reactions.h"
#include "table/TableChat.h"
#include "table/WebInputBridge.h"

namespace Devaze::Game {
namespace {

// Gives an empty text when `times` is 0 or less.
std::string Repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

TEST(ChatPiecesTest, BubbleTextsAreCutAndBrokenByCharacters) {
    // Blanks at the ends go first, and 40 characters still fit. "ã" takes two bytes in UTF-8, so a
    // limit counted in bytes would cut this text.
    EXPECT_EQ(TableChat::Short("  " + Repeated("ã", 40) + " "), Repeated("ã", 40));
    // One character too many: 37 are kept, and the dots bring it back to 40.
    EXPECT_EQ(TableChat::Short(Repeated("ã", 41)), Repeated("ã", 37) + "...");
    // The 37th character is the space, which is dropped before the dots.
    EXPECT_EQ(TableChat::Short(Repeated("a", 36) + " continua"), Repeated("a", 36) + "...");

    EXPECT_EQ(TableChat::Wrap2(Repeated("ã", 21), 21), Repeated("ã", 21));
    EXPECT_EQ(TableChat::Wrap2(Repeated("ã", 26), 21), Repeated("ã", 21) + "\n" + Repeated("ã", 5));
    // "só até aqui" has exactly 11 characters. At a width of 10 the break moves back one word, and
    // the second line may then be longer than the width.
    EXPECT_EQ(TableChat::Wrap2("só até aqui e não além", 11), "só até aqui\ne não além");
    EXPECT_EQ(TableChat::Wrap2("só até aqui e não além", 10), "só até\naqui e não além");
}

TEST(ChatPiecesTest, AnyReactionIdCanBeShown) {
    EXPECT_EQ(Reactions::Of("fire").label, "Mandou bem!");
    EXPECT_EQ(Reactions::Of("pisca").label, "Piscou!");
    EXPECT_EQ(Reactions::Of("pisca").color, Color(0.95f, 0.85f, 0.55f));
    // An unknown id gets a dot in white instead of an error.
    EXPECT_EQ(Reactions::Of("GG").label, "•");
    EXPECT_EQ(Reactions::Of("GG").color, kWhite);

    EXPECT_EQ(Reactions::SignalOf("olhos").meaning, "peça truco");
    EXPECT_EQ(Reactions::SignalOf("gg").meaning, "");
    EXPECT_FALSE(Reactions::IsSignal("gg"));
}

TEST(ChatPiecesTest, ASubmittedFieldGoesPastAFailingHandlerToTheFirstThatTakesIt) {
    Testing::ExpectWarning("WebInputBridge submit: quebrou");
    std::vector<int> asked;
    Subscriptions handlers;
    // The failing handler is registered first, so the others are asked only if its error is caught
    // and logged.
    handlers += WebInputBridge::OnSubmitted([](InputField*) -> bool { throw Error("quebrou"); });
    for (const int number : {1, 2, 3}) {
        handlers += WebInputBridge::OnSubmitted([&asked, number](InputField*) {
            asked.push_back(number);
            return number == 2;
        });
    }

    EXPECT_TRUE(WebInputBridge::RaiseSubmitted(nullptr));
    // Handler 2 takes the field, so 3 is not asked.
    EXPECT_THAT(asked, testing::ElementsAre(1, 2));
    handlers.Clear();
    EXPECT_FALSE(WebInputBridge::RaiseSubmitted(nullptr));
}

}  // namespace
}  // namespace Devaze::Game

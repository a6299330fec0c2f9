/*
 * Drives one input field through the same keys, taps and clipboard a player would use, and checks
 * the text that remains. Text enters by typing, by pasting or by SetText, and the three must agree
 * on what they filter out and where they cut. The later tests follow the focus: who takes it away,
 * what a submit does to it, and which keys the field keeps from the rest of the game.
 */
#include "platform/widgets/WidgetFixture.h"

namespace Devaze::Testing {
namespace {

using Content = InputField::Content;

class InputFieldTest : public WidgetFixture {
protected:
    void Press(std::initializer_list<Key> keys, bool shift = false) {
        for (const Key key : keys) ui.PressKey(key, shift);
    }

    InputField& field = AddField(canvas, "Nome", {0, 0, 400, 200});
};

TEST_F(InputFieldTest, TypedPastedAndSetTextIsFilteredAndCut) {
    // The limit counts neither characters nor UTF-8 bytes. With two units for each emoji, as in
    // UTF-16, "a😀" makes 3 and a second emoji would make 5, over the limit of 4, so it is dropped
    // whole.
    const struct {
        Content content;
        int limit;
        const char* given;
        const char* kept;
    } cases[] = {
        {Content::Standard, 0, "ação\r\n<b>\x01", "ação <b>"},
        {Content::Standard, 4, "a😀😀", "a😀"},
        {Content::Alphanumeric, 4, "a-B ç12345", "aB12"},
        {Content::Email, 0, "a.b+c @x@y.br", "a.b+c@xy.br"},
        {Content::Digits, 0, "-1.500x", "1500"},
        {Content::Password, 0, "sé nha\n", "sé nha"},
    };
    for (const auto& [content, limit, given, kept] : cases) {
        // The field still holds the text of the previous case. Typing into a named field replaces
        // it, while Type without a field goes on at the caret.
        ui.Type(field.SetContent(content).SetLimit(limit), given);
        EXPECT_EQ(field.Text(), kept);

        ui.Machine.SetClipboard(given);
        Press({Key::SelectAll, Key::Backspace, Key::Paste});
        EXPECT_EQ(field.Text(), kept);
        EXPECT_EQ(field.SetText("").SetText(given).Text(), kept);
    }
}

TEST_F(InputFieldTest, KeysEditWholeCharacters) {
    ui.Type("Nome", "coração");
    // Left stops before the last "o", Backspace takes the whole "ã", and at the start Backspace
    // finds nothing, so only Delete removes the "c".
    Press({Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete});
    EXPECT_EQ(field.Text(), "oraço");

    // Cuts "or" and leaves "aço". Delete at the end does nothing, then the paste appends "or".
    Press({Key::Right, Key::Right}, true);
    Press({Key::Cut, Key::End, Key::Delete, Key::Paste});
    EXPECT_EQ(field.Text(), "açoor");

    field.SetLimit(5);
    // The text is already at its limit of 5, but "i" replaces the selected "or" and makes 4. "t"
    // fills the fifth place and "e" is refused.
    Press({Key::Left, Key::Left}, true);
    ui.Type("ite");
    EXPECT_EQ(field.Text(), "açoit");
}

TEST_F(InputFieldTest, ThePointerPlacesTheCaretInScrolledTextAndSelects) {
    ui.Type(field, std::string(60, 'a') + "z");
    Redrawn();
    // The text is wider than the field and scrolled to its end, so this tap lands behind the "z".
    // Without the scroll offset an "a" would go instead.
    ui.Tap(At(390, 100));
    Press({Key::Backspace});
    EXPECT_EQ(field.Text(), std::string(60, 'a'));

    field.SetText("um dois");
    Redrawn();
    ui.Drag(At(5, 100), At(390, 100));
    ui.Type("x");
    EXPECT_EQ(field.Text(), "x");
}

TEST_F(InputFieldTest, SeveralLinesTakeReturnAndTheVerticalArrows) {
    ui.Type(field.SetMultiline(), "11");
    Press({Key::Return});
    ui.Type("2222");
    // Line one has just two characters, so the caret stops behind "11". Home later goes to the
    // start of its own line, and Down on the last line goes to the end of the text.
    Press({Key::Up});
    ui.Type("a");
    Press({Key::Down, Key::Home});
    ui.Type("b");
    Press({Key::Down});
    ui.Type("c");
    EXPECT_EQ(field.Text(), "11a\nb2222c");
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
    EXPECT_THAT(ui.VisibleTexts(), ElementsAre("Nome"));
    ui.Type(field.SetContent(Content::Password), "sé1");
    // Cut must leave the text alone too, since it still reads "sé1" once the content is standard
    // again.
    Press({Key::SelectAll, Key::Copy, Key::Cut});
    EXPECT_THAT(ui.VisibleTexts(), ElementsAre("•••"));
    EXPECT_EQ(ui.Machine.Clipboard(), "");

    field.SetContent(Content::Standard);
    EXPECT_THAT(ui.VisibleTexts(), ElementsAre("sé1"));
}

TEST_F(InputFieldTest, ReturnSubmitsAndItsHandlerMayCarryOn) {
    field.Changed.Add([&](const std::string& text) { journal.push_back("changed " + text); });
    field.Submitted.Add([&](const std::string& text) {
        // The focus is gone before the handler runs, so a handler can take it back, and the "a"
        // typed afterwards reaches the field.
        EXPECT_FALSE(field.IsFocused());
        field.SetText("").Focus();
        journal.push_back("sent " + text);
    });
    ui.Type(field, "oi");
    // The same text again raises no event. Clearing inside the handler does, which puts "changed "
    // before "sent oi".
    field.SetText("oi");
    Press({Key::Return});
    EXPECT_TRUE(Input::KeyPressed(Key::Return));
    ui.Type("a");
    EXPECT_THAT(Heard(), ElementsAre("changed o", "changed oi", "changed ", "sent oi", "changed a"));
}

TEST_F(InputFieldTest, LosesTheFocus) {
    field.Focus();
    ui.Back();
    // The field swallows the Back that takes its focus; only the next one reaches the game.
    EXPECT_FALSE(field.IsFocused() || Input::KeyPressed(Key::Back));
    ui.Back();
    EXPECT_TRUE(Input::KeyPressed(Key::Back));

    field.Focus();
    ui.Tap(At(900, 900));
    EXPECT_FALSE(field.IsFocused());

    field.Focus();
    canvas.Hide();
    // A request for focus under a hidden canvas is lost, not kept until the canvas shows.
    field.Focus();
    canvas.Show();
    EXPECT_FALSE(field.IsFocused());

    field.Focus();
    ASSERT_TRUE(field.IsFocused());
    field.SetEnabled(false);
    ui.Tap(field);
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace Devaze::Testing

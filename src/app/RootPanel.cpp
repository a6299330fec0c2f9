/*
 * Gives the shell's full-screen panels their page and their common widgets. The constructor takes
 * a page from the app and keeps its root, which showing and hiding act on, and its stage, to which
 * the helpers add their widgets.
 */
#include "app/RootPanel.h"

#include "ui/kit/ExtraInput.h"

namespace Devaze::Game {

RootPanel::RootPanel(AppRoot& app, std::string_view name) : App(app) {
    const Page page = app.NewOverlay(name);
    Root = page.root;
    Stage = page.stage;
}

Label& RootPanel::AddTitle(std::string_view text, int size, float y, float height, Color color) const {
    return Place(App.T(Stage, "Title", size, Align::Center, color), {0, y, StageW, height}).SetText(text);
}

Label& RootPanel::AddParagraph(std::string_view name, int size, float alpha, Rect area) const {
    return Place(App.T(Stage, name, size, Align::UpperCenter, kWhite.WithAlpha(alpha)), area).SetWrap();
}

// Starts in the error colour and wraps, so a long message stays within the width of its area.
StatusLine RootPanel::AddStatusLine(int size, Rect area) const {
    return Place(App.T(Stage, "Message", size, Align::Center, kStatusError, FontStyle::Bold), area).SetWrap();
}

InputField& RootPanel::MakeField(std::string_view hint, float y, bool password) const {
    const ExtraInput::Look look{
        .textSize = 40, .hintSize = 40, .hintColor = kWhite.WithAlpha(0.5f), .padding = Insets::Sides(26)};
    // `password` picks the content type, and a panel may change it later, as the account panel
    // does for its code.
    return ExtraInput::Make(App, Stage, hint, {560, y, 800, 96}, 0, look)
        .SetContent(password ? InputField::Content::Password : InputField::Content::Email);
}

}  // namespace Devaze::Game

/*
 * Gives the code tabs of the friends panel their shared parts: the status line, headings, notes,
 * the well for a code, and the way to a table. Each page stretches its own root node over the
 * stage and builds its content there.
 */
#include "social/friends/CodePage.h"

namespace Devaze::Game {

CodeStatus::CodeStatus(const UiKit& app, Node& parent, Rect area)
    : _line(Place(app.T(parent, "Sub", 26, Align::UpperLeft, Lux::Muted), area).SetWrap()) {}

// Keeps references to the root, the panel and the busy flag, so the three must outlive the page.
CodePage::CodePage(SocialRoot& app, Overlay& panel, Node& stage, bool& busy, std::string_view name)
    : Root(Stretch(stage.Add(name))), App(app), Panel(panel), Busy(busy) {}

void CodePage::AddHeading(Node& card, std::string_view text, int size, Rect area) const {
    Place(App.T(card, "Sub", size, Align::Left, Lux::Gold, FontStyle::Bold), area).SetText(text);
}

void CodePage::AddNote(Node& parent, std::string_view text, Rect area) const {
    Place(App.T(parent, "Sub", 24, Align::UpperLeft, kWhite.WithAlpha(0.5f)), area).SetWrap().SetText(text);
}

Label& CodePage::AddCodeWell(Node& card, int size, Rect area) const {
    return Stretch(App.T(Place(App.Well(card, "Code"), area), "Value", size, Align::Center, Lux::GoldLight));
}

void CodePage::EnterTable(const std::string& matchId, const std::string& code, const std::string& loadingText) const {
    Panel.Close();
    // The request copies the id and the code, so it does not depend on the caller's strings when
    // it runs.
    App.EnterCustomAsync([matchId, code](PokerClient& client) { return client.JoinMatchByIdAsync(matchId, code); },
                         {loadingText, kEnterFailed, "Fichas insuficientes para esta mesa"});
}

}  // namespace Devaze::Game

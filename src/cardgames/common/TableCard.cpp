/*
 * Builds the framed cards that cover the table, and the finish card on top of that base. `Root` is
 * the dimmer over the whole stage and `Card` the frame inside it, so showing or hiding `Root`
 * handles both. A default-made card has no nodes and must be replaced by a built one before use.
 */
#include "cardgames/common/TableCard.h"

#include "casino/widgets/CasinoText.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

using namespace CardGameColors;

TableCard::TableCard(UiKit& app, Node& stage, std::string_view name, Vec2 size, Color dimmer) : App(&app) {
    Root = Stretch(app.Img(stage, name, dimmer));
    Root->SetTakesTaps(dimmer.a > 0.5f);
    Card =
        Place(CasinoUi::FramePanel(app, Root, "Card"), {(StageW - size.x) / 2, (StageH - size.y) / 2, size.x, size.y});
    // Set apart from the dimmer: even where that lets taps through, the frame stops those that
    // land on it.
    Card->SetTakesTaps(true);
    Hide();
}

void TableCard::ShowInFront() const {
    Root->Show();
    // Siblings added after this card would otherwise be drawn over it.
    Root->BringToFront();
}

Label& TableCard::CardText(std::string_view name, int size, Color color, Rect area, Align align, Node* parent) const {
    return Place(ShadowText(*App, parent ? *parent : *Card, name, size, align, color), area).SetWrap();
}

Label& TableCard::DisplayText(std::string_view name, int size, Color color, Rect area, Node* parent) const {
    return SetDisplay(CardText(name, size, color, area, Align::Center, parent), size);
}

Button& TableCard::CardButton(std::string_view label, Color color, int fontSize, Rect area,
                              std::function<void()> onClick) const {
    return Place(App->Btn(Card, label, color, fontSize), area).OnClick(std::move(onClick));
}

FinishCard::FinishCard(UiKit& app, Node& stage, Color dimmer, const Layout& layout, std::function<void()> playAgain,
                       std::function<void()> leave)
    : TableCard(app, stage, "Finish", {960, layout.height}, dimmer) {
    Title = DisplayText("Title", 84, Gold, {0, 24, 960, 110});
    Body = CardText("Body", layout.bodySize, kWhite, layout.body);
    CardButton("JOGAR DE NOVO", Amber, 40, {60, layout.buttonsY, 420, 110}, std::move(playAgain));
    CardButton("SAIR", Dusk, 40, {500, layout.buttonsY, 400, 110}, std::move(leave));
}

bool FinishCard::Show(bool decided, bool won, std::string_view body) const {
    Title->SetText(!decided ? "PARTIDA ENCERRADA" : won ? "VITÓRIA!" : "DERROTA");
    Title->SetColor(!decided ? kWhite : won ? Gold : Them);
    // The texts are set before the check, so a later call corrects a card that is already open
    // without replaying the sound.
    Body->SetText(body);
    if (IsShown()) return false;

    ShowInFront();
    // With `won` false, a match that nobody won sounds like a defeat.
    Sfx::Play(won ? Sfx::Kind::Win : Sfx::Kind::Lose, 0.8f);
    return true;
}

}  // namespace Devaze::Game

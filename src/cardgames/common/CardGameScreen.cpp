/*
 * Builds and runs the parts that the card game screens share: table, header, seat slots and the
 * cards over them. A game builds these once, calls `ShowEmptyTable` before a match, and then
 * passes each view through `NoteView`, which ends in `NoteTable`. That keeps the list of occupants
 * and whether play is on. Reactions, chat and avatars are looked up in this list, and the exit
 * button uses the phase to decide whether to ask first.
 */
#include "cardgames/common/CardGameScreen.h"

#include "cardgames/common/StakeTexts.h"
#include "casino/widgets/CasinoText.h"
#include "net/records/MessageRecords.h"
#include "ui/art/ProcTex.h"
#include "ui/art/Shapes.h"
#include "ui/catalog/Campos.h"
#include "ui/catalog/Collection.h"
#include "ui/catalog/TableArt.h"

namespace Devaze::Game {

using namespace CardGameColors;

CardGameScreen::CardGameScreen(UiKit& app, Page page, std::function<void()> onExit, const MatchGame& game)
    : MatchScreen(app, page, std::move(onExit), game) {
    Session.FirstJoinFailed.Add([this](const std::string& hint) { Wait.ShowJoining(hint); });
}

Node& CardGameScreen::BuildTable(Color background, Color felt) {
    Root->SetColor(background);
    // The picture is upright: placed 660 wide and 1112 high, it covers 1112 by 660 once turned.
    _tableArt = PlaceCentered(App.Img(Stage, "TableArt", kWhite), {960, 515}, {660, 1112});
    _tableArt->SetRotation(90);
    _drawnTable = Stretch(Stage->Add("Table"));
    // Added before the felt, so that 12 units of it show all round.
    Place(App.Img(_drawnTable, "Rim", Color{0.62f, 0.47f, 0.16f}), {320, 190, 1280, 730});
    Place(App.Img(_drawnTable, "Felt", felt), {332, 202, 1256, 706});
    return _drawnTable;
}

// Runs each time the empty table is shown, so a change of the player's felt is picked up there.
// Either the art or the drawn table is visible, not both.
void CardGameScreen::DressTable() {
    if (TexturePtr background = TableArt::Get("truco_fundo"))
        Root->SetSprite(ProcTex::Plain(background)).SetColor(kWhite);

    const TexturePtr art = TableArt::Table(Campos::FeltDaMesa(Collection::Felt()));
    _tableArt->SetSprite(ProcTex::Plain(art)).SetActive(art != nullptr);
    _drawnTable->SetActive(art == nullptr);
    if (art) return;

    // The kit's own disc is too small to stretch over a table.
    static const Sprite disc = ProcTex::Plain(ProcTex::Circle(768, kWhite, kWhite, 0));
    // This reaches the images that a game has added as well. Each child must have an `Image`.
    for (const auto& ellipse : _drawnTable->Children()) ellipse->Find<Image>()->SetSprite(disc);
}

void CardGameScreen::BuildHeader(float titleWidth, float subWidth) {
    BuildExitButton([this] { OnBackClicked(); });
    Title = Place(SetDisplay(ShadowText(App, Stage, "Title", 44, Align::Left, Gold), 44), {224, 8, titleWidth, 56});
    Sub = Place(ShadowText(App, Stage, "Sub", 24, Align::Left, kWhite.WithAlpha(0.75f)), {226, 60, subWidth, 32});
}

void CardGameScreen::BuildSlot(int slot, Vec2 headerAt, Vec2 bubblesAt) {
    // `at` throws for a slot outside 0 to 3.
    Slots.at(slot) = {SeatHeader(App, Stage, "Seat" + std::to_string(slot), headerAt),
                      CasinoBubbles(App, Stage, bubblesAt, bubblesAt)};
}

Button& CardGameScreen::ActionBtn(std::string_view label, Color color, Rect area, std::function<void()> onClick) {
    Button& button = Place(App.Btn(Stage, label, color, 46), area).OnClick(std::move(onClick));
    button.Caption().SetBestFit(24, 52);
    button.Hide();
    return button;
}

void CardGameScreen::BuildCards(Color dimmer, const FinishCard::Layout& finish) {
    Wait = WaitCard(App, Stage, dimmer.WithAlpha(0.45f));
    // An alpha of 0.7 is above the half at which a `TableCard` dimmer takes taps, so the table
    // can't be played through this card or the leave confirmation.
    Finish = FinishCard(App, Stage, dimmer.WithAlpha(0.7f), finish, [this] { PlayAgain(); }, OnExit);
    BuildConfirm(dimmer.WithAlpha(0.7f));
}

void CardGameScreen::BuildConfirm(Color dimmer) {
    _confirm = TableCard(App, Stage, "Confirm", {820, 380}, dimmer);
    _confirm.DisplayText("Title", 48, Gold, {0, 24, 820, 64}).SetText("Sair da partida?");
    _confirm.CardText("Body", 30, kWhite, {40, 100, 740, 110})
        .SetText("Um bot assume o seu lugar e a partida continua sem você.");
    // Two handlers: the card hides itself, then the screen is left.
    _confirm.CardButton("SAIR", Red, 40, {50, 240, 340, 100}, [this] { _confirm.Hide(); }).OnClick(OnExit);
    _confirm.CardButton("CONTINUAR", Green, 40, {430, 240, 340, 100}, [this] { _confirm.Hide(); });
}

void CardGameScreen::ShowEmptyTable() {
    Root->Show();
    DressTable();
    // With no phase and no seats this clears the occupants, hides all four headers and closes the
    // leave confirmation.
    NoteTable({}, {});
    for (SlotUi& slot : Slots) slot.Bubbles.Hide();
    ReactPopup.Panel->Hide();
    Wait.Hide();
    Finish.Hide();
}

void CardGameScreen::ShowStakeTexts(int stake, int64_t prize, const std::string& prizeNote) {
    Sub->SetText(StakeTexts::Subtitle(stake, prize));
    Wait.SetStake(stake, prizeNote);
}

MatchVisit CardGameScreen::StakedVisit(std::function<Task<>(PokerClient&)> join, int stake, std::string failureHint) {
    // The last text is empty for a friendly match, which has no stake to fall short of.
    return {std::move(join), std::move(failureHint), "A partida terminou.", StakeTexts::TooFewChips(stake)};
}

void CardGameScreen::NoteTable(const std::string& matchPhase, std::vector<Occupant> seated) {
    Session.SetFinished(matchPhase == "finished");
    _playing = matchPhase == "playing";
    // Once play has stopped, leaving needs no question, so one that is still open is taken away.
    if (!_playing) _confirm.Hide();

    _occupants = std::move(seated);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Only hides. Showing and filling the header of a taken slot is left to the game.
        if (!FindBy(_occupants, &Occupant::slot, slot)) Slots[slot].Header.Hide();
    }
}

void CardGameScreen::OnBackClicked() {
    // A player who has not joined, or whose match is not in play, leaves at once.
    if (Session.IsJoined() && _playing) return _confirm.ShowInFront();
    OnExit();
}

void CardGameScreen::OnReaction(const ReactionDto& reaction) {
    // Reactions name a seat and chat names a user; both are turned into a slot through the last
    // view noted. A sender without a seat there gets no bubble.
    const Occupant* sender = FindBy(_occupants, &Occupant::seat, reaction.seat);
    if (sender) Slots.at(sender->slot).Bubbles.ShowReaction(reaction.id);
}

void CardGameScreen::ShowChatBubble(const ChatMsgDto& message) {
    const Occupant* sender = FindBy(_occupants, &Occupant::userId, message.userId);
    if (sender) Slots.at(sender->slot).Bubbles.ShowChat(message.text);
}

int CardGameScreen::AvatarOf(const std::string& userId) const {
    const Occupant* player = FindBy(_occupants, &Occupant::userId, userId);
    // 0 also stands for a user who is not seated.
    return player ? player->avatar : 0;
}

}  // namespace Devaze::Game

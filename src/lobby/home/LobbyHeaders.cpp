/*
 * Builds two headers that share one place on the page, one for sub-pages and one for categories,
 * each with a back button and a title. Update picks which of them shows, and a category wins over
 * a sub-page. The category header also carries the stake bar, shown just for poker tournaments.
 * Taps only call the lobby; the result appears at the next Update.
 */
#include "lobby/home/LobbyHeaders.h"

#include "lobby/LobbyPieces.h"
#include "ui/kit/CasinoUi.h"
#include "ui/kit/IconArt.h"

namespace Devaze::Game {
namespace {

// Indexed by the number of the sub-page, and CatTitles by that of the LobbyCat, so a new value
// needs its title at the matching position.
constexpr std::array SubTitles{"TORNEIOS", "MODOS ESPECIAIS", "SOCIAL"};
constexpr std::array CatTitles{
    "TEXAS HOLD'EM",  "SIT & GO · POKER", "POKER SPIN · POKER", "TORNEIOS ESPECIAIS",   "OMAHA PLO",
    "DESAFIO DIÁRIO", "CAMPANHA",         "MESAS · BLACKJACK",  "TORNEIOS · BLACKJACK", "ELIMINATÓRIO · BLACKJACK",
    "VÍDEO POKER"};

// With the arrow art, the picture replaces the "‹" in the caption, which moves right to make room.
// Without it the button stays as AddBackButton made it.
void BackArrow(const UiKit& app, Button& button) {
    const Sprite arrow = IconArt::Get("acao_voltar");
    if (!arrow) return;
    Place(app.Img(button, "Arrow", arrow), {22, 22, 52, 52}).SetKeepAspect();
    Stretch(button.Caption(), {.left = 60, .bottom = 6}).SetText("VOLTAR");
}

Button& AddBackButton(const UiKit& app, Node& header) {
    Button& back = Place(app.Btn(header, "‹ VOLTAR", kSlate, 30), {80, 148, 240, 96});
    back.SetSprite(Lux::Button(Lux::Metal::Slate));
    SetDisplay(back.Caption(), 30).SetColor(Lux::Ink);
    BackArrow(app, back);
    return back;
}

Label& AddTitle(const UiKit& app, Node& header, int size, float width) {
    return CasinoUi::WithShadow(Place(app.T(header, "Title", size, Align::Left, Lux::Gold), {352, 148, width, 96}));
}

// The inactive button's own pill goes to alpha 0, and its caption is coloured separately.
void StyleModeButton(Button& button, bool active) {
    button.SetAlpha(active ? 1 : 0);
    button.Caption().SetColor(active ? Lux::GoldInk : Lux::Muted);
}

}  // namespace

LobbyHeaders::LobbyHeaders(LobbyRoot& app, Node& page) {
    BuildSubHeader(app, page);
    BuildCategoryHeader(app, page);
}

void LobbyHeaders::BuildSubHeader(LobbyRoot& app, Node& page) {
    _subHeader = NewGroup(page, "SubHeader");
    AddBackButton(app, _subHeader).OnClick([&app] { app.CloseSub(); });
    _subTitle = AddTitle(app, _subHeader, 48, 1100);
}

void LobbyHeaders::BuildCategoryHeader(LobbyRoot& app, Node& page) {
    _catHeader = NewGroup(page, "CategoryHeader");
    AddBackButton(app, _catHeader).OnClick([&app] { app.CloseCategory(); });
    _catTitle = AddTitle(app, _catHeader, 44, 624).SetWrap().SetBestFit(28, 44);

    _stakeCapsule = Place(app.Img(_catHeader, "StakeBar", Lux::Capsule()), {1000, 148, 840, 96});
    for (int stake = 0; stake < Count(StakeNames); ++stake) {
        Button& button = app.Btn(_stakeCapsule, StakeNames[stake], kAmber, 24);
        // Steps of 212 leave room for four buttons: the fourth spans 644 to 832 in a bar 840 wide.
        Place(button, {8 + 212 * static_cast<float>(stake), 8, 188, 80}).SetSprite(LobbySprite(LobbyPiece::Pill));
        SetDisplay(Stretch(button.Caption()), 24);
        // `stake` is captured by value, since each button must keep its own number after the loop
        // has moved on.
        _stakeButtons[stake] = button.OnClick([&app, stake] { app.SetStake(stake); });
    }
}

void LobbyHeaders::Update(const LobbyState& lobby) const {
    // A sub-page can stay set under an open category. Its header gives way and is there again once
    // the category closes.
    _subHeader->SetActive(lobby.Sub && !lobby.Cat);
    if (lobby.Sub) _subTitle->SetText(SubTitles[*lobby.Sub]);

    _catHeader->SetActive(lobby.Cat.has_value());
    if (lobby.Cat) _catTitle->SetText(CatTitles[static_cast<size_t>(*lobby.Cat)]);

    _stakeCapsule->SetActive(lobby.CatIsPokerTour());
    // Runs even while the bar is hidden, so the chosen stake is lit as soon as it appears.
    for (int stake = 0; stake < Count(_stakeButtons); ++stake)
        StyleModeButton(_stakeButtons[stake], stake == lobby.Stake);
}

}  // namespace Devaze::Game

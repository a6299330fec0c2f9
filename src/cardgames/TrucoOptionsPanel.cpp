/*
 * Lets the player pick the entry stake and, for Truco in pairs, whether signals can be caught,
 * then starts the match. One set of widgets, built once in the constructor, serves both games.
 * `Show` stores the variant and player count, `OnOpen` reads the saved choices, and `Refresh`
 * redraws texts, highlights and positions from the fields. Choice buttons change a field and
 * refresh; nothing is saved until `Play`, so closing the panel otherwise drops the choice.
 */
#include "cardgames/TrucoOptionsPanel.h"

#include "cardgames/common/CardGameColors.h"
#include "cardgames/truco/TrucoRules.h"
#include "platform/core/Prefs.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

constexpr Color On{0.96f, 0.8f, 0.34f};
constexpr Color Off = CardGameColors::Blue;
constexpr Color InkOn = CardGameColors::Ink;
constexpr const char* kCatchKey = "truco_catch";

void Style(Button& button, bool lit) {
    button.SetSprite(Lux::ButtonOf(lit ? On : Off));
    button.Caption().SetColor(lit ? InkOn : kWhite);
}

// A variant not named here gets the last text.
const char* Summary(const std::string& variant) {
    if (variant == "coringa") return "Livre-se das cartas primeiro; os bots completam a mesa";
    if (variant == "paulista") return "A manilha muda a cada mão (a vira)";
    if (variant == "mineiro") return "Manilhas fixas: o Zap sempre manda";
    return "Manilhas fixas, sem os 4 a 7 comuns (27 cartas)";
}

}  // namespace

TrucoOptionsPanel::TrucoOptionsPanel(CardGamesRoot& app)
    : OverlayOf(app, "TrucoOptionsPanel", "TRUCO", Lux::GoldLight) {
    const auto boldLine = [this](std::string_view name, Rect area) -> Label& {
        return Place(App.T(Stage, name, 32, Align::Left, Lux::GoldLight, FontStyle::Bold), area);
    };
    // A name of no font role, so the line is in the body font at its own size.
    _sub = Place(App.T(Stage, "Summary", 32, Align::Center, kWhite.WithAlpha(0.85f)), {160, 112, 1600, 44});

    boldLine("StakeTitle", {260, 176, 600, 40}).SetText("ENTRADA");
    // Columns are 340 wide with a gap of 14, so the fourth ends at 260 + 354 * 3 + 340 = 1662, the
    // right edge that the other rows share.
    for (int i = 0; i < Count(Stakes); ++i) {
        const int stake = Stakes[i];
        _stakeBtn[i] =
            AddChoice(stake == 0 ? "AMISTOSO" : PageStyle::Chips(stake), stake == 0 ? "sem aposta" : "fichas",
                      {260 + 354 * i, 222, 340, 104}, [this, stake] { _stake = stake; });
    }
    _prize = boldLine("Prize", {260, 336, 1400, 44});

    _catchTitle = boldLine("CatchTitle", {260, 400, 800, 40}).SetText("SINAIS DA DUPLA");
    _catchBtn[0] = AddChoice("SECRETOS", "só o parceiro vê", {260, 446, 694, 104}, [this] { _catch = false; });
    _catchBtn[1] = AddChoice("PEGÁVEIS", "os rivais veem 1 em 5", {968, 446, 694, 104}, [this] { _catch = true; });
    // Neither this note nor the play button has a place yet: `Refresh` sets both, as they move
    // with the game and the player count.
    _catchNote = App.T(Stage, "CatchNote", 28, Align::Left, kWhite.WithAlpha(0.8f));

    _how = Place(App.Btn(Stage, "?  Como jogar", {0.22f, 0.4f, 0.84f}, 42), {260, 640, 520, 104});
    _how->OnClick([this] { App.OpenTrucoGuide(); });
    _play = App.Btn(Stage, "JOGAR", {0.2f, 0.62f, 0.34f}, 56).OnClick([this] { Play(); });
    Place(App.T(Stage, "Hint", 26, Align::Center, kWhite.WithAlpha(0.6f)), {260, 760, 1400, 36})
        .SetText("Sua escolha fica salva para a próxima vez");
}

Button& TrucoOptionsPanel::AddChoice(const std::string& label, const std::string& note, Rect area,
                                     std::function<void()> choose) {
    Button& button = Place(App.Btn(Stage, label, Off, 38), area);
    button.Caption().SetMarkup().SetText(label + "\n<size=26>" + note + "</size>");
    // The order of the two handlers matters: `choose` sets the field first, and `Refresh` then
    // lights the button that matches it.
    return button.OnClick(std::move(choose)).OnClick([this] { Refresh(); });
}

void TrucoOptionsPanel::Show(const std::string& variant, int players) {
    _coringa = variant == "coringa";
    _variant = variant;
    // Coringa takes 2 to 4 players, while Truco takes 4 or else 2. So 3 stays 3 in Coringa and
    // becomes 2 in Truco. `_coringa` has to be set before opening, because it decides which saved
    // stake is read.
    _players = _coringa ? Clamp(players, 2, 4) : players == 4 ? 4 : 2;
    Open();
}

void TrucoOptionsPanel::OnOpen() {
    _stake = Prefs().GetInt(StakeKey());
    // A saved stake that is no longer on offer would light no button, so it falls back to the
    // friendly match.
    if (std::ranges::find(Stakes, _stake) == Stakes.end()) _stake = 0;
    _catch = Prefs().GetInt(kCatchKey) == 1;
    Refresh();
}

void TrucoOptionsPanel::Refresh() {
    TitleText->SetText(_coringa ? "CORINGA  ·  " + std::to_string(_players) + " JOGADORES"
                                : TrucoRules::TableName(_variant, _players));
    _sub->SetText(Summary(_variant));
    for (int i = 0; i < Count(Stakes); ++i) Style(_stakeBtn[i], _stake == Stakes[i]);
    RefreshPrize();

    _catchTitle->SetActive(HasSignals());
    for (const Ref<Button>& button : _catchBtn) button->SetActive(HasSignals());
    Style(_catchBtn[0], !_catch);
    Style(_catchBtn[1], _catch);
    // Below the signal buttons, which end at 550, or up in their place when they are hidden.
    Place(*_catchNote, {260, HasSignals() ? 560 : 410, 1400, 40}).SetActive(!_coringa);
    _catchNote->SetText(HasSignals() ? "Gestos pelo botão Reações, durante a partida."
                                     : "Sinais da dupla só valem no 2 x 2.");

    _how->SetActive(!_coringa);
    // Coringa has neither the signal rows nor the guide button, so the play button moves up and
    // takes the full width.
    Place(*_play, _coringa ? Rect{260, 480, 1402, 104} : Rect{800, 640, 862, 104});
}

void TrucoOptionsPanel::RefreshPrize() {
    if (_stake == 0) {
        _prize->SetText("Partida amistosa: sem fichas, só diversão").SetColor(Lux::Mint);
        return;
    }
    // Nine tenths of the pot is paid out. Coringa has one winner: 500 from 4 players gives 500 * 4
    // * 9 / 10 = 1800. In Truco half the players win, so the share is the same for 2 and 4
    // players: 500 * 9 / 5 = 900.
    const std::string prize = _coringa ? "quem vencer leva " + PageStyle::Chips(_stake * _players * 9 / 10)
                                       : "cada vencedor leva " + PageStyle::Chips(_stake * 9 / 5);
    _prize->SetText("Entrada " + PageStyle::Chips(_stake) + " fichas  ·  " + prize).SetColor(Lux::GoldLight);
}

void TrucoOptionsPanel::Play() {
    Prefs().SetInt(StakeKey(), _stake);
    // Coringa never shows this choice, so it leaves the saved one alone.
    if (!_coringa) Prefs().SetInt(kCatchKey, _catch ? 1 : 0);
    Prefs().Save();
    Close();
    if (_coringa) return App.StartCoringa(_players, _stake);
    // `_catch` can still be on from an earlier match in pairs; with two players it is saved as it
    // is but not passed on.
    App.StartTruco(_variant, _players, _stake, _catch && HasSignals());
}

}  // namespace Devaze::Game

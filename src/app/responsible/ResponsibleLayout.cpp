/*
 * Builds the widgets of the panel once, in the constructor: the limit card on the left, the pause
 * and session cards on the right, and a hidden confirmation that overlaps all three. The taps are
 * wired here to the methods that do the work, while Refresh later fills in the texts, colours and
 * enabled states that change. Areas inside a card are relative to it, so a card can move without
 * new numbers for its contents.
 */
#include "app/responsible/ContaUi.h"
#include "app/responsible/ResponsiblePanel.h"

namespace Devaze::Game {
namespace {

constexpr Color kShortPause{0.78f, 0.38f, 0.22f};
constexpr Color kNoWayBack{0.78f, 0.22f, 0.22f};

}  // namespace

ResponsiblePanel::ResponsiblePanel(StoreRoot& app, std::function<void()> openReport, std::function<void()> openHelp)
    : OverlayOf(app, "ResponsiblePanel", "JOGO RESPONSÁVEL E SUPORTE", Lux::GoldLight) {
    BuildLimit();
    BuildPause();
    BuildSession(std::move(openReport), std::move(openHelp));
    BuildConfirm();
    // The limits and pauses belong to one account. Dropping them together with _loaded keeps the
    // change buttons from acting on the old account's state once the panel is refreshed or
    // reopened.
    App.AccountReset.Add([this] {
        _state = {};
        _loaded = false;
    });
}

Image& ResponsiblePanel::AddCard(std::string_view name, Rect area, std::string_view title, bool highlight) {
    Image& card = Place(App.Card(Stage, name, highlight), area);
    // The title is as wide as the card, so centring it works for cards of any width.
    Place(App.T(card, "Title", 38, Align::Center, Lux::GoldLight), {0, 20, area.width, 56}).SetText(title);
    return card;
}

void ResponsiblePanel::AddExplanation(Node& card, Align align, Rect area, std::string_view text) {
    Place(App.T(card, "Sub", 24, align, kWhite.WithAlpha(0.7f)), area).SetWrap().SetText(text);
}

void ResponsiblePanel::BuildLimit() {
    Image& card = AddCard("Limite", {80, 130, 900, 820}, "LIMITE MENSAL DE GASTOS", true);
    AddExplanation(card, Align::UpperCenter, {50, 84, 800, 100},
                   "Vale para as compras de fichas e presentes na loja. Baixar o limite vale na hora; aumentar ou "
                   "tirar o limite só vale depois de 7 dias.");
    _limitStatus = Place(App.T(card, "Value", 30, Align::Center, Lux::Mint), {40, 196, 820, 96}).SetWrap();

    for (int i = 0; i < Count(LimitOptions); ++i) {
        // A copy for each round of the loop, which the tap handler captures by value; each button
        // thus keeps its own amount.
        const int cents = LimitOptions[i];
        const int row = i / 2;
        _limitButtons[i] = Place(App.Btn(card, cents == 0 ? "Sem limite" : ContaUi::Money(cents), kBlue, 32),
                                 {i % 2 == 0 ? 50.f : 470.f, 310 + 106.f * row, 380, 90});
        _limitButtons[i]->OnClick([this, cents] { SetLimitAsync(cents); });
    }

    Label& message = App.T(card, "Message", 26, Align::Center, ContaUi::kCaution, FontStyle::Bold);
    // Outcomes of both limit and pause requests appear in this line, although it stands on the
    // limit card.
    _message = {Place(message, {40, 740, 820, 64}).SetWrap(), {.done = Lux::Mint}};
}

void ResponsiblePanel::BuildPause() {
    Image& card = AddCard("Pausa", {1020, 130, 820, 390}, "PAUSA VOLUNTÁRIA");
    AddExplanation(card, Align::UpperCenter, {40, 84, 740, 100},
                   "Bloqueia jogar e comprar pelo período escolhido. Não dá para desfazer; só dá para ampliar. Perfil, "
                   "Ajustes e suporte continuam abertos.");
    _pauseStatus = Place(App.T(card, "Value", 30, Align::Center, Lux::Mint), {40, 190, 740, 70}).SetWrap();
    _pause7 = Place(App.Btn(card, "PAUSAR 7 DIAS", kShortPause, 32), {40, 280, 360, 92});
    // Opens the confirmation and sends nothing yet; the request leaves from the confirm button.
    _pause7->OnClick([this] { AskPause(7); });
    _pause30 = Place(App.Btn(card, "PAUSAR 30 DIAS", kNoWayBack, 32), {420, 280, 360, 92});
    _pause30->OnClick([this] { AskPause(30); });
}

void ResponsiblePanel::BuildSession(std::function<void()> openReport, std::function<void()> openHelp) {
    Image& card = AddCard("Sessao", {1020, 550, 820, 400}, "LEMBRETE DE SESSÃO");
    AddExplanation(card, Align::Center, {40, 80, 740, 60},
                   "Avisa há quanto tempo você está jogando e deixa você sair para o menu.");
    // The caption is provisional: Refresh replaces it with the stored interval or "DESLIGADO" at
    // each opening.
    _sessionButton = Place(App.Btn(card, "Interval", kSwitchOn, 32), {160, 150, 500, 84});
    _sessionButton->OnClick([this] { CycleSession(); });
    Place(App.Btn(card, "AJUDA", kBlue, 32), {40, 280, 360, 92}).OnClick(std::move(openHelp));
    Place(App.Btn(card, "RELATAR PROBLEMA", kBlue, 28), {420, 280, 360, 92}).OnClick(std::move(openReport));
}

void ResponsiblePanel::BuildConfirm() {
    Image& card = Place(App.Card(Stage, "ConfirmaPausa", true), {360, 200, 1200, 620});
    card.SetTakesTaps(true);  // the limit buttons lie beneath it
    // Stays hidden until AskPause has filled in the number of days and emptied the field.
    card.Hide();
    _confirmRoot = card;

    Place(App.T(card, "Title", 44, Align::Center, {1, 0.55f, 0.45f}), {0, 24, 1200, 66}).SetText("CONFIRMAR PAUSA");
    _confirmBody = Place(App.T(card, "Body", 30, Align::UpperCenter, kWhite.WithAlpha(0.9f)), {60, 110, 1080, 240});
    _confirmBody->SetWrap();
    _confirmInput = ContaUi::MakeInput(App, card, "Digite PAUSAR", {200, 370, 800, 90}, 38, false);
    // "PAUSAR" has six letters, so a limit of 10 leaves room for stray spaces, which
    // PauseConfirmed trims. Each edit decides anew whether the confirm button works.
    _confirmInput->SetLimit(10).Changed.Add([this](const std::string&) { RefreshConfirm(); });
    _confirmButton = Place(App.Btn(card, "CONFIRMAR PAUSA", kNoWayBack, 34), {160, 490, 480, 100});
    _confirmButton->OnClick([this] { PauseAsync(); });
    // Leaves the typed word in place, since AskPause empties the field before the card shows
    // again.
    Place(App.Btn(card, "Cancelar", kSlate, 34), {680, 490, 360, 100}).OnClick([this] { _confirmRoot->Hide(); });
}

}  // namespace Devaze::Game

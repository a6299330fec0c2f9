/*
 * Lets the player choose variant and table size before a match. Each toggle writes straight into
 * the options object shared with the owner and then has the whole card redrawn from it, so the
 * options are the only record of what is picked. The play button just calls the function it was
 * given, which finds the choices in that same object.
 */
#include "cardgames/truco/TrucoSetupCard.h"

namespace Devaze::Game {
namespace {

using namespace CardGameColors;

// The caption changes with the fill, to stay readable: dark on amber, pale on the dim colour.
void Pick(Button& button, bool lit) {
    Lux::Recolor(button, lit ? Amber : Dusk);
    button.Caption().SetColor(lit ? Lux::GoldInk : Color{0.85f, 0.9f, 1});
}

}  // namespace

TrucoSetupCard::TrucoSetupCard(UiKit& app, Node& stage, Color dimmer, TrucoOptions& options, std::function<void()> play)
    : TableCard(app, stage, "Setup", {1100, 780}, dimmer), _options(options) {
    constexpr Color kHeading = kWhite.WithAlpha(0.7f);
    constexpr Color kDescription = kWhite.WithAlpha(0.88f);

    DisplayText("Title", 76, Gold, {0, 22, 1100, 90}).SetText("TRUCO");
    // The next match keeps the last entry's stake, but the card names none.
    CardText("Stake", 30, Us, {0, 112, 1100, 40}).SetText("Partida amistosa, sem aposta");

    CardText("RuleTitle", 26, kHeading, {60, 166, 400, 34}, Align::Left).SetText("REGRA");
    // The lambdas capture the card itself, which is why it can't be copied.
    _varPaulista = ToggleBtn("PAULISTA", {60, 204}, [this] { _options.variant = "paulista"; });
    _varMineiro = ToggleBtn("MINEIRO", {570, 204}, [this] { _options.variant = "mineiro"; });
    _varDesc = CardText("RuleText", 25, kDescription, {60, 300, 980, 84}, Align::UpperLeft);

    CardText("ModeTitle", 26, kHeading, {60, 408, 400, 34}, Align::Left).SetText("MODO");
    _modo1 = ToggleBtn("1 x 1", {60, 446}, [this] { _options.players = 2; });
    _modo2 = ToggleBtn("2 x 2 · DUPLAS", {570, 446}, [this] { _options.players = 4; });
    _modoDesc = CardText("ModeText", 25, kDescription, {60, 542, 980, 70}, Align::UpperLeft);

    CardButton("JOGAR", Amber, 56, {250, 640, 600, 106}, std::move(play));
}

Button& TrucoSetupCard::ToggleBtn(std::string_view label, Vec2 topLeft, std::function<void()> choose) {
    Button& toggle = CardButton(label, Dusk, 42, {topLeft.x, topLeft.y, 470, 88}, std::move(choose));
    // The refresh has to come after the choice, or the card would still show the previous option.
    return toggle.OnClick([this] { RefreshSetup(); });
}

void TrucoSetupCard::Show() {
    // The options can change while the card is hidden, for instance when a match is entered
    // directly, so they are read again each time.
    RefreshSetup();
    ShowInFront();
}

void TrucoSetupCard::RefreshSetup() {
    const bool paulista = _options.variant == "paulista";
    Pick(_varPaulista, paulista);
    // "mineiro_limpo" has no button here: neither toggle lights up for it, but the description is
    // the one for fixed manilhas, which fits it.
    Pick(_varMineiro, _options.variant == "mineiro");
    _varDesc->SetText(paulista ? "A manilha é a carta seguinte à virada no monte. A mão vale 1 ponto e sobe para 3, 6, "
                                 "9 e 12."
                               : "Manilhas fixas: 4 de paus (zap), 7 de copas, A de espadas e 7 de ouros. A mão vale 2 "
                                 "e sobe para 4, 6, 10 e 12.");

    // Any number other than 4 is shown as one against one.
    const bool pairs = _options.players == 4;
    Pick(_modo1, !pairs);
    Pick(_modo2, pairs);
    _modoDesc->SetText(pairs ? "Você e um parceiro (pessoa ou bot) contra outra dupla. Vence a dupla que chegar a 12 "
                               "pontos."
                             : "Você contra um rival (pessoa ou bot). Vence quem chegar a 12 pontos.");
}

}  // namespace Devaze::Game

/*
 * Builds a how-to-play overlay with one tab for each of three Truco variants and one for the
 * partner signals. The constructor lays out all four tabs at once, but draws no cards: AddRow only
 * leaves empty holders and notes which card belongs in each. SetTab then shows one tab, hides the
 * others and fills the holders of the one shown, so cards appear only through it. BuildTab has to
 * come first for a tab, because the boxes are added to the node it creates.
 */
#include "cardgames/truco/TrucoGuidePanel.h"

#include "table/Reactions.h"
#include "ui/kit/CardUi.h"

namespace Devaze::Game {

// Codes and labels are matched by position, so the labels are either empty or at least as many as
// the codes.
struct TrucoGuidePanel::Row {
    const char* title;
    std::vector<std::string> codes;
    /// Without these, each card is labelled by its rank.
    std::vector<std::string> labels;
};

namespace {

constexpr Color Active{0.8f, 0.3f, 0.22f};
constexpr Color Idle = kSlate;

constexpr const char* kThen = "DEPOIS, DA MAIS FORTE PARA A MAIS FRACA";

constexpr const char* kPaulistaHint =
    "A manilha muda a cada mão: é a carta seguinte à carta virada (a vira). Exemplo: a vira é um 5, então as manilhas "
    "são os 6.";
constexpr const char* kMineiroHint =
    "No truco mineiro as manilhas são sempre as mesmas, não existe vira. As quatro mais fortes, nesta ordem:";
// From 40 cards, the 4, 5, 6 and 7 of four suits would take away 16, but 4c, 7h and 7d stay as
// manilhas: 40 - 13 = 27.
constexpr const char* kLimpoHint =
    "Truco mineiro limpo: as 4 manilhas continuam as mesmas, mas saem os 4, 5, 6 e 7 comuns. O baralho fica com 27 "
    "cartas.";
constexpr const char* kSignalsHint =
    "Nas partidas em duplas (2x2) você fala com o parceiro por gestos, pelo botão Reações. A mesa mostra o gesto, sem "
    "palavras.";

// Shared by the Paulista and Mineiro lists, so an edit shows on both tabs.
constexpr const char* kTricks =
    "Cada jogador recebe 3 cartas. Ganha a mão quem vencer 2 das 3 rodadas; cartas iguais empatam (embuchou).";
constexpr const char* kTies = "Empate na 1ª rodada: vale a 2ª. Empate na 2ª ou na 3ª: vale quem ganhou a 1ª.";
// This text, the goal and the pairs rule below serve both the Mineiro and the Mineiro Limpo tab.
constexpr const char* kMineiroRaises =
    "A mão vale 2 pontos. TRUCO sobe para 4, depois SEIS (6), DEZ (10) e DOZE (12). Quem não quer CORRE e o rival leva "
    "os pontos de antes.";
constexpr const char* kMineiroGoal =
    "Vence quem chegar a 12 pontos. Com 10 pontos é a mão de dez: vale 4 e ninguém aumenta.";
constexpr const char* kPairs = "Em duplas (2x2) você joga com o parceiro da frente; o placar é Nós x Eles.";
constexpr const char* kPaulistaRaises =
    "A mão vale 1 ponto. TRUCO sobe para 3, depois SEIS (6), NOVE (9) e DOZE (12). Quem não quer CORRE e o rival leva "
    "os pontos de antes.";
// Holds the rule for ties as well, which is why the Limpo list has no separate entry for it.
constexpr const char* kLimpoTricks =
    "Cada jogador recebe 3 cartas. Ganha a mão quem vencer 2 das 3 rodadas; empate na 1ª: vale a 2ª; empate na 2ª ou "
    "3ª: vale a 1ª.";
constexpr const char* kCatchableSignals =
    "Sinais pegáveis: a cada sinal, os rivais têm 1 chance em 5 de ver o gesto também. Você escolhe o modo ao abrir o "
    "truco, na aba TRUCO.";

// The views point at string literals, which last as long as the program; text built at run time
// could not be listed this way.
const std::vector<std::string_view> kPaulistaRules{
    kTricks,
    kTies,
    kPaulistaRaises,
    "Vence quem chegar a 12 pontos. Com 11 pontos é a mão de onze: vale 3 e ninguém aumenta.",
    "Em duplas (2x2) você joga com o parceiro da frente; o placar é Nós x Eles. Veja a aba SINAIS.",
};
const std::vector<std::string_view> kMineiroRules{kTricks, kTies, kMineiroRaises, kMineiroGoal, kPairs};
const std::vector<std::string_view> kLimpoRules{
    "Mesmas regras do mineiro, só que sem as cartas fracas: as mãos saem mais fortes e há menos empates.",
    kLimpoTricks,
    kMineiroRaises,
    kMineiroGoal,
    kPairs,
};
// The figures are typed into the sentences, so a change to the odds or the waiting time has to be
// repeated here by hand.
const std::vector<std::string_view> kSignalRules{
    "Sinais secretos: só o seu parceiro vê o gesto e o que ele significa.",
    kCatchableSignals,
    "Vale blefar: mande um gesto que não é verdade para confundir quem pegou.",
    "Um sinal a cada 5 segundos. Só funciona em duplas; no 1x1 o botão não aparece.",
    "Os significados são o combinado tradicional (manilha, 3, 2, Ás, mão fraca, peça truco).",
};

// A code is one character for the rank and one for the suit, so the first is enough: "Kh" gives
// "K". Only the ace gets a name of its own.
std::string RankName(const std::string& code) {
    return code[0] == 'A' ? "Ás" : code.substr(0, 1);
}

}  // namespace

TrucoGuidePanel::TrucoGuidePanel(UiKit& app) : OverlayOf(app, "TrucoGuidePanel", "COMO JOGAR TRUCO", Lux::GoldLight) {
    _tabBtn = TabStrip(App, Stage, {"PAULISTA", "MINEIRO", "MINEIRO LIMPO", "SINAIS"},
                       {{160, 116, 400, 64}, 410, 32, Active, Idle}, [this](int index) { SetTab(index); });

    // Follows the example in the tab's hint: a 5 is turned, so the sixes are the manilhas.
    const Row turned{"MANILHAS · AS MAIS FORTES (naipe mais forte primeiro)",
                     {"6c", "6h", "6s", "6d"},
                     {"Zap (paus)", "Copas", "Espadas", "Ouros"}};
    const Row fixed{"MANILHAS FIXAS · AS MAIS FORTES",
                    {"4c", "7h", "As", "7d"},
                    {"4 de paus (zap)", "7 de copas", "Ás de espadas", "7 de ouros"}};
    // Stacks three boxes with gaps of 12: the manilhas from 240 to 454, the other cards from 466
    // to 680, the rules from 692 to 954.
    const auto variant = [this](Tab& tab, const Row& manilhas, std::vector<std::string> others, const auto& rules) {
        AddRow(tab, manilhas, 240, 200, true);
        AddRow(tab, {kThen, std::move(others)}, 466, 150, false);
        AddRules(tab, rules, 692, 262);
    };
    // No 6 in this row, since the sixes are already above as manilhas.
    variant(BuildTab(0, kPaulistaHint), turned, {"3h", "2d", "As", "Kh", "Jd", "Qh", "7c", "5d", "4c"}, kPaulistaRules);
    // The suits avoid the fixed manilhas: the ace is of hearts here because the ace of spades is
    // in the row above, and likewise the 7 is of spades and the 4 of hearts.
    variant(BuildTab(1, kMineiroHint), fixed, {"3h", "2d", "Ah", "Kh", "Jd", "Qh", "7s", "6c", "5d", "4h"},
            kMineiroRules);
    // The row ends at the queen, because the plain 7, 6, 5 and 4 are out of this deck.
    variant(BuildTab(2, kLimpoHint), fixed, {"3h", "2d", "Ah", "Kh", "Jd", "Qh"}, kLimpoRules);
    AddSignals(BuildTab(3, kSignalsHint));
}

// Returns the entry inside _tabs and not a copy, so that the holders AddRow notes are still there
// for SetTab. An index out of range throws.
TrucoGuidePanel::Tab& TrucoGuidePanel::BuildTab(int index, std::string_view hint) {
    Tab& tab = _tabs.at(index);
    tab.go = Stretch(Stage->Add("Tab" + std::to_string(index)));
    Place(App.T(tab.go, "Hint", 26, Align::Center, kWhite.WithAlpha(0.7f)), {160, 190, 1600, 40}).SetText(hint);
    return tab;
}

Node& TrucoGuidePanel::AddBox(Tab& tab, std::string_view title, Rect area, bool highlight) {
    Image& box = Place(App.Card(tab.go, "Row", highlight), area);
    Place(App.T(box, "RowTitle", 26, Align::Left, Lux::GoldLight, FontStyle::Bold), {24, 8, 1500, 34}).SetText(title);
    return box;
}

void TrucoGuidePanel::AddRow(Tab& tab, const Row& row, float top, float step, bool highlight) {
    Node& box = AddBox(tab, row.title, {160, top, 1600, 214}, highlight);
    for (int i = 0; i < Count(row.codes); ++i) {
        // Centres the row on 800, the middle of the box: four cards at step 200 stand at 500, 700,
        // 900 and 1100, and ten at step 150 reach from 125 to 1475.
        const float x = 800 - (Count(row.codes) - 1) * step / 2 + i * step;
        // The holder has no size and only marks a point; the card is created in it when the tab is
        // shown.
        tab.cards.push_back({Place(box.Add("Holder"), {x, 112, 0, 0}), row.codes[i]});
        Place(App.T(box, "Label", 22, Align::Center, kWhite.WithAlpha(0.8f), FontStyle::Bold),
              {x - step / 2, 176, step, 32})
            .SetText(row.labels.empty() ? RankName(row.codes[i]) : row.labels[i]);
    }
}

void TrucoGuidePanel::AddSignals(Tab& tab) {
    Node& box = AddBox(tab, "O QUE CADA GESTO QUER DIZER", {160, 244, 1600, 392}, true);
    const auto signals = Reactions::Signals();
    for (int i = 0; i < Count(signals); ++i) {
        // Two columns, filled row by row: signal 3 goes to x 814 and y 136. The box has room for
        // four rows, as 52 + 4 * 84 = 388 of its 392.
        const int x = 24 + i % 2 * 790;
        const int y = 52 + i / 2 * 84;
        Place(App.T(box, "Gesture", 30, Align::Left, kWhite, FontStyle::Bold), {x, y, 330, 70})
            .SetText(signals[i].name);
        Place(App.T(box, "Meaning", 30, Align::Left, Lux::GoldLight, FontStyle::Bold), {x + 340, y, 420, 70})
            .SetText("= " + signals[i].meaning);
    }
    // Starts 20 below the box of gestures and ends at 656 + 298 = 954, level with the rules of the
    // other tabs.
    AddRules(tab, kSignalRules, 656, 298);
}

void TrucoGuidePanel::AddRules(Tab& tab, const std::vector<std::string_view>& rules, float top, float height) {
    std::string text;
    // The line break goes before each bullet except the first, so the text neither starts nor ends
    // with an empty line.
    for (const std::string_view rule : rules) text.append(text.empty() ? "•  " : "\n•  ").append(rule);
    Image& box = Place(App.Card(tab.go, "Rules"), {160, top, 1600, height});
    Label& label = Place(App.T(box, "Text", 25, Align::UpperLeft, kWhite), {24, 14, 1552, height - 22});
    label.SetWrap().SetLineSpacing(1.1f).SetText(text);
}

// Can be called again for the same tab: each holder is emptied before its card is created, so
// cards do not pile up. Tabs left behind keep their cards and are merely hidden.
void TrucoGuidePanel::SetTab(int index) {
    _current = index;
    _tabBtn.Light(index);
    for (int i = 0; i < TabCount; ++i) _tabs[i].go->SetActive(i == index);
    for (const CardPlace& place : _tabs.at(index).cards) {
        place.holder->DestroyChildren();
        CardUi::Create(place.holder, place.code, 92);
    }
}

}  // namespace Devaze::Game

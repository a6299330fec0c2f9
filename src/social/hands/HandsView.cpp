/*
 * Fills the hands panel from a loaded history: the six tiles, the biggest pots, and the rows of
 * the chosen tab. BuildList picks the hands or the sessions by _tab and passes them to one shared
 * routine that clears the list, places the rows and sets the scroll height. The row builders add
 * to _list, so they rely on that clearing and on the area they are given. The helpers above choose
 * the words and colours for wins and losses.
 */
#include <fmt/core.h>

#include "platform/core/Text.h"
#include "social/hands/HandTexts.h"
#include "social/hands/HandsPanel.h"
#include "ui/Formats.h"
#include "ui/ShownRows.h"
#include "ui/kit/CardUi.h"

namespace Devaze::Game {
namespace {

// Rows are 100 high, which leaves a gap of 8.
constexpr float kRowStep = 108;
constexpr Color kDetails = kWhite.WithAlpha(0.65f);

Color ColorOfNet(int net) {
    // A net of zero takes the good colour.
    return net < 0 ? ExtraFmt::Bad() : ExtraFmt::Good();
}

std::string BigPotLines(const std::vector<BigPotDto>& pots) {
    std::vector<std::string> lines;
    lines.reserve(pots.size());
    for (const BigPotDto& pot : pots) {
        // The word carries the sign, so -250 reads as "perdeu" with 250. The value is widened
        // before abs, because the lowest int has no positive counterpart in int.
        lines.push_back(fmt::format("{}  ({} {})", PageStyle::Chips(pot.pot), pot.net < 0 ? "perdeu" : "ganhou",
                                    PageStyle::Chips(std::abs(int64_t{pot.net}))));
    }
    return Text::Or(Text::Join(lines, "\n"), "Jogue algumas mãos para ver aqui");
}

std::pair<const char*, Color> Verdict(const HandSummaryDto& hand) {
    if (hand.result == "won") return {"Ganhou  ", ExtraFmt::Good()};
    // A fold changes only the word for a loss. Any result other than "won" or "lost" reads as a
    // draw.
    if (hand.result == "lost") return {hand.folded ? "Desistiu  " : "Perdeu  ", ExtraFmt::Bad()};
    return {"Empate  ", kWhite};
}

void AddHoleCards(Node& row, const std::vector<std::string>& hole) {
    const int count = HandTexts::HoleCount(hole);
    for (int i = 0; i < count; ++i) {
        const std::string* code = ItemAt(hole, i);
        CardUi::PlaceCenter(CardUi::Create(row, code ? *code : "??", 54), count == 2 ? 56 + 62 * i : 40 + 35 * i, 50);
    }
}

}  // namespace

void HandsPanel::BuildStats(const HandStatsDto& stats) {
    const auto show = [](Label& tile, bool known, const std::string& text, Color color = PageStyle::Gold) {
        // An unknown value is a dash in gold, whatever colour was passed, which also undoes the
        // colour of an earlier load.
        tile.SetText(known ? text : "-").SetColor(known ? color : PageStyle::Gold);
    };
    // Bound by position: the names must follow the order of kLabels in BuildTiles, and their
    // number the size of _statValue.
    const auto& [vpip, pfr, totalNet, sessionNet, bestHand, hands] = _statValue;
    const bool played = stats.hands > 0;
    show(vpip, played, ExtraFmt::Percent(stats.vpip));
    show(pfr, played, ExtraFmt::Percent(stats.pfr));
    show(totalNet, played, ExtraFmt::Signed(stats.totalNet), ColorOfNet(stats.totalNet));
    // Depends on sessions and not on hands, since it is an average over sessions.
    show(sessionNet, !stats.sessions.empty(), ExtraFmt::Signed(stats.avgSessionNet), ColorOfNet(stats.avgSessionNet));
    // A negative category or an empty name means that there is no best hand yet. The font is
    // smaller than the 42 of the tiles because this value is a name.
    show(bestHand->SetFontSize(34), stats.bestHand.category >= 0 && !stats.bestHand.name.empty(), stats.bestHand.name);
    // Always known, as zero hands is an answer too.
    show(hands, true, std::to_string(stats.hands));
    _bigPots->SetText(BigPotLines(stats.biggestPots));
}

void HandsPanel::BuildList(const HandHistoryDto& history) {
    // Both tabs share this. The builder comes as a member pointer, and row i gets the area at y =
    // 108 * i, so 3 rows make a list 324 high.
    const auto fill = [this](const auto& items, auto buildRow, std::string_view whenEmpty) {
        _list.Clear();
        _empty->SetText(items.empty() ? whenEmpty : "");
        for (int i = 0; i < Count(items); ++i) (this->*buildRow)(items[i], {0, kRowStep * i, 1150, 100});
        _list.SetHeight(kRowStep * Count(items), true);
    };
    if (_tab == TabHands) {
        fill(ShownRows::Of(history.hands, history.limit), &HandsPanel::BuildHandRow,
             "Você ainda não jogou mãos. Elas aparecem aqui depois de jogar.");
    } else {
        fill(ShownRows::Of(history.stats.sessions), &HandsPanel::BuildSessionRow, "Sem sessões ainda.");
    }
}

void HandsPanel::BuildHandRow(const HandSummaryDto& hand, Rect area) {
    // The click keeps its own copy of the id, because the hand belongs to a history that the next
    // load replaces.
    Button& row = Place(_list.Content->Add<Button>("Row"), area).OnClick([this, id = hand.id] { OpenReplay(id); });
    row.SetSprite(Lux::Panel());
    AddHoleCards(row, hand.hole);

    const auto [verdict, color] = Verdict(hand);
    Place(App.T(row, "Result", 32, Align::Left, color, FontStyle::Bold), {180, 8, 400, 44})
        .SetText(verdict + ExtraFmt::Signed(hand.net));
    Place(App.T(row, "Details", 26, Align::Left, kDetails), {180, 54, 560, 34})
        .SetBestFit(16, 26)
        .SetText(hand.tableName + "  ·  pote " + PageStyle::Chips(hand.pot) +
                 (hand.handName.empty() ? "" : "  ·  " + hand.handName));
    Place(App.T(row, "Time", 24, Align::Right, kWhite.WithAlpha(0.5f)), {760, 10, 220, 34})
        .SetText(HandTexts::When(hand.t));
    Place(App.T(row, "Link", 26, Align::Right, Lux::GoldLight, FontStyle::Bold), {780, 54, 200, 34})
        .SetText("VER REPLAY ▶");
}

void HandsPanel::BuildSessionRow(const SessionStatDto& session, Rect area) {
    Node& row = Place(App.Card(_list.Content, "Row"), area);
    Place(App.T(row, "Name", 34, Align::Left, kWhite), {30, 8, 520, 46}).SetText(session.tableName);
    Place(App.T(row, "Details", 26, Align::Left, kDetails), {30, 54, 600, 34})
        .SetText(HandTexts::Hands(session.hands) + "  ·  " + HandTexts::When(session.endedAt));
    Place(App.T(row, "Amount", 44, Align::Right, ColorOfNet(session.net)), {640, 8, 480, 84})
        .SetText(ExtraFmt::Signed(session.net) + " fichas");
}

}  // namespace Devaze::Game

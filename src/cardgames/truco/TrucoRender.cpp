/*
 * Turns the current view into what the table shows. Render runs once for each new view, and again
 * when a held trick is due to leave; it first settles which trick is in the middle, then refreshes
 * labels, seat headers and shouts in place. Cards, vira text and banner are costlier to redraw, so
 * they are rebuilt only when a text signature of their content differs from the stored one. The
 * trick index is part of that signature, so it must be chosen before the signature is computed.
 */
#include <fmt/core.h>

#include "cardgames/truco/TrucoRules.h"
#include "cardgames/truco/TrucoScreen.h"
#include "cardgames/truco/TrucoTexts.h"
#include "ui/Formats.h"
#include "ui/catalog/Blocklist.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

using namespace CardGameColors;
using namespace TrucoRules;

constexpr double kTrickHoldSeconds = 1.8;
constexpr double kShoutSeconds = 2.4;

/// A box of the waiting card: the seat it stands for, counted from the player's, and its column.
struct WaitPlace {
    int seatsOn;
    float centerX;
};
// In both lists the first half of the boxes holds even offsets, the player's own team, and the
// second half holds odd ones. UpdateWait relies on this order when it writes "NÓS" or "ELES".
const std::vector<WaitPlace> kWaitSingles{{0, 480}, {1, 920}};
const std::vector<WaitPlace> kWaitPairs{{0, 255}, {2, 445}, {1, 955}, {3, 1145}};

void Write(Label& label, const TrucoTexts::Line& line) {
    label.SetText(line.text).SetColor(line.color);
}

// Compares only the start of the text, so "TRUCO!" matches "TRUCO". Upper case is required.
bool IsRaiseShout(const std::string& text) {
    constexpr std::array kRaises{"TRUCO", "SEIS", "NOVE", "DEZ", "DOZE"};
    return std::ranges::any_of(kRaises, [&](const char* raise) { return text.starts_with(raise); });
}

/// Changes whenever the cards or the banner would be drawn differently. A rebuild cuts flights short, so what is
/// refreshed in place stays out of it.
std::string Signature(const TrucoViewDto& view, int trickIndex) {
    const TrucoGameDto& game = view.game;
    // Only whether the player may play a card enters the key, so the cards are redrawn when that
    // changes and not for other changes of the legal moves.
    std::string key = fmt::format("{}|{}|{}|{}|{}|{}|", view.matchPhase, game.phase, game.handNo, trickIndex,
                                  view.mySeat, view.legal.play > 0);
    const auto addCards = [&](const std::vector<TrucoCardDto>& cards) {
        // An invalid card still adds a "-", so the number and order of cards count even when they
        // are hidden: Qd, a hidden card and 4c give "Qd-4c|".
        for (const TrucoCardDto& card : cards) key += card.Valid() ? Code(card) : "-";
        key += '|';
    };
    addCards(game.myHand);
    addCards(game.partnerHand);
    for (const int count : game.handCounts) key += fmt::format(":{}", count);
    for (const TrucoTrickDto& trick : game.tricks) {
        // The winner is part of the key because a trick can be decided without its cards changing.
        key += fmt::format("/{}", trick.winner);
        addCards(trick.cards);
    }
    return key + TrucoTexts::Banner(view).text;
}

}  // namespace

void TrucoScreen::Render() {
    NoteView(_view, SlotOf);
    UpdateWait();
    // Must precede the signature, which contains the index chosen here.
    ChooseTrick();
    UpdateScoreboard();
    UpdateSlots();
    Write(_timer, TrucoTexts::Timer(_view));
    UpdateShout();

    const std::string signature = Signature(_view, _dispIdx);
    // Stores the new signature while comparing the old one. A computed signature always contains
    // separators, so a cleared one never equals it and Rebuild is sure to run.
    if (std::exchange(_signature, signature) != signature) Rebuild();
    DrawActions();
    UpdateFinish();
}

void TrucoScreen::ShowStake(int stake, int64_t prize) {
    ShowStakeTexts(stake, prize, "A dupla vencedora leva " + PageStyle::Chips(prize) + " por pessoa.");
}

void TrucoScreen::UpdateWait() {
    // Outside the lobby the waiting card goes away once there is a game or the match has ended;
    // before that it says that the player is joining.
    if (_view.matchPhase != "lobby") return _view.game.HasGame() || HasEnded(_view) ? Wait.Hide() : Wait.ShowJoining();

    ShowStake(_view.stake, _view.prize);
    Wait.ShowRoom(TableName(_view.variant, _view.players), _view.secondsLeft);
    const std::vector<WaitPlace>& places = _view.players == 4 ? kWaitPairs : kWaitSingles;
    const int size = Count(places);
    for (int box = 0; box < size; ++box) {
        // Counts seats from the player's own and wraps round: seat 3 of 4 with an offset of 2
        // gives 5 % 4 = 1, the partner. A negative own seat counts as seat 0.
        const int seat = (std::max(_view.mySeat, 0) % size + places[box].seatsOn) % size;
        Wait.ShowSeat(box, places[box].centerX, _view, seat);
        Write(_wTeam[box], box < size / 2 ? TrucoTexts::Line{"NÓS", kPaleBlue} : TrucoTexts::Line{"ELES", Them});
    }
}

// Keeps a trick on the table for a while after the next one has begun. If trick 0 is shown and
// trick 1 arrives, the first call sets the deadline and keeps 0; later calls leave the deadline
// alone, and the first one past it moves on to the newest trick. A new hand skips the wait.
void TrucoScreen::ChooseTrick() {
    // Stays 0 while the hand has no tricks yet.
    const int newest = std::max(Count(_view.game.tricks) - 1, 0);
    // Without a remembered hand number the comparison is false, so the first view of a match
    // counts as a new hand.
    const bool sameHand = std::exchange(_lastHandNo, _view.game.handNo) == _view.game.handNo;
    if (sameHand && _dispIdx < newest) {
        if (!_holdUntil) _holdUntil = Clock::Now() + kTrickHoldSeconds;
        if (Clock::Now() < *_holdUntil) return;
    }
    _holdUntil.reset();
    _dispIdx = newest;
}

void TrucoScreen::UpdateScoreboard() {
    const TrucoGameDto& game = _view.game;
    // Shows 0 until the view carries a score for both teams.
    const auto score = [&](int team) { return std::to_string(Count(game.scores) < 2 ? 0 : game.scores[team]); };
    _scoreUs->SetText(score(_view.MyTeam()));
    _scoreThem->SetText(score(1 - _view.MyTeam()));
    _valueText->SetText(game.HasGame() ? std::to_string(game.value) : "-");
    _noteText->SetText(TrucoTexts::Note(game));
}

void TrucoScreen::UpdateSlots() {
    for (const Occupant& occupant : Occupants()) {
        const TrucoSeatDto& seat = *_view.SeatOf(occupant.seat);
        const bool own = seat.seat == _view.mySeat;
        SeatHeader& header = Slots.at(occupant.slot).Header;
        header.Show(seat, RingColor(IsActive(_view, seat.seat), own));
        header.Name->SetText(own ? "Você" : Blocklist::Name(seat.userId, seat.username));
        // Seats of equal parity form a team, so the player's and the partner's names share a
        // colour.
        header.Name->SetColor(seat.seat % 2 == _view.MyTeam() ? Us : kWhite);
        Write(header.Status, TrucoTexts::Status(_view, seat));
    }
}

void TrucoScreen::UpdateShout() {
    const TrucoEventDto& event = _view.event;
    // The event number is stored before any check, so an event that is skipped here is not looked
    // at again. With no earlier number, as on the first view of a match, the event is only noted;
    // otherwise joining midway would replay an old shout.
    const std::optional<int> last = std::exchange(_lastEventN, event.n);
    if (!last || last == event.n || event.seat < 0 || event.text.empty()) return;

    TimedText& bubble = _shouts.at(SlotOf(_view, event.seat));
    bubble.Show(event.text, kShoutSeconds);
    bubble.Root->BringToFront();
    if (IsRaiseShout(event.text)) Sfx::Play(Sfx::Kind::AllIn, 0.7f);
}

void TrucoScreen::Rebuild() {
    // Everything is cleared before the early returns, so that a view without a game, or one in the
    // lobby, leaves no cards or texts behind.
    _cards->ClearTable();
    _viraLabel->SetText("");
    _viraText->SetText("");
    _bannerPanel->Hide();
    if (!_view.game.HasGame() || _view.matchPhase == "lobby") return;

    DrawViraTexts();
    _cards->Draw(_view, _dispIdx);

    const TrucoTexts::Line banner = TrucoTexts::Banner(_view);
    if (banner.text.empty()) return;
    Write(_banner, banner);
    _bannerPanel->Show();
    // The cards have just been drawn, so the banner is moved in front of them.
    _bannerPanel->BringToFront();
}

void TrucoScreen::DrawViraTexts() {
    if (IsMineiro(_view.game.variant)) {
        _viraLabel->SetText("MANILHAS FIXAS");
        // Both variants share this label, so each branch sets its own area and font size; the four
        // fixed manilhas need more room than the single rank.
        Place(*_viraText, {24, 232, 290, 150}).SetFontSize(24);
        _viraText->SetText("4 de paus (zap)\n7 de copas\nA de espadas\n7 de ouros");
        return;
    }
    _viraLabel->SetText("VIRA");
    Place(*_viraText, {140, 232, 190, 150}).SetFontSize(28);
    // A vira of 6 has index 2, which gives index 3 and the text "7". Without a vira there is no
    // rank, and the label stays as empty as Rebuild left it.
    const char* rank = ItemAt(RankChars, ManilhaRank(_view.game.vira));
    if (rank) _viraText->SetText(std::string("A manilha\né o ") + *rank);
}

void TrucoScreen::DrawActions() {
    const TrucoGameDto& game = _view.game;
    const TrucoLegalDto& legal = _view.legal;
    const auto during = [&](const char* phase) { return _view.matchPhase == "playing" && game.phase == phase; };
    // Only the team that did not ask may answer a raise.
    const bool answering = during("raise") && game.HasPending() && game.pending.team != _view.MyTeam();

    _info->SetText(TrucoTexts::Info(_view));
    // Names the next step of the ladder: in paulista a hand worth 1 offers "TRUCO!" and one worth
    // 3 offers "SEIS!". The text is set even while the button is hidden.
    _btnTruco->SetText(Shout(NextAfter(game.variant, game.value)));
    _btnTruco->SetActive(during("play") && legal.play > 0 && legal.truco);
    _btnAccept->SetActive(answering && legal.accept);
    _btnRun->SetActive(answering && legal.run);
    // Counts from the value being asked for, not from the hand's present value: with 6 pending in
    // paulista the button reads "AUMENTAR: NOVE!".
    _btnRaise->SetText("AUMENTAR: " + Shout(NextAfter(game.variant, game.pending.to)));
    _btnRaise->SetActive(answering && legal.raise);
    _btnPlay->SetActive(during("onze") && legal.onze);
    _btnFold->SetActive(during("onze") && legal.onze);
}

void TrucoScreen::UpdateFinish() {
    if (!HasEnded(_view)) return Finish.Hide();
    // A negative winner means that the match ended without one.
    Finish.Show(_view.game.winner >= 0, _view.game.winner == _view.MyTeam(), TrucoTexts::Finish(_view));
}

}  // namespace Devaze::Game

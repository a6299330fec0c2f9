/*
 * Turns the stored view into what the player sees. Render goes through the wait card, the seat
 * headers, the timer, the banner, the table and the finish card in that order, reading _view,
 * which must be set first. Most texts are rewritten on each call, but the table and the buttons
 * are redrawn just when the signature changes. The banner and the finish effects depend on what
 * was shown before, so a repeated view does not replay them.
 */
#include "cardgames/coringa/CoringaFx.h"
#include "cardgames/coringa/CoringaScreen.h"
#include "cardgames/coringa/CoringaTable.h"
#include "cardgames/coringa/CoringaTexts.h"
#include "platform/core/Log.h"
#include "ui/Formats.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

using namespace CardGameColors;
using namespace CoringaTexts;

constexpr Color kArmed{0.3f, 0.75f, 0.4f};

}  // namespace

void CoringaScreen::Render(bool animated) {
    NoteView(_view, SlotOf);
    // A view without a player count keeps the size chosen earlier, which the title and PlayAgain
    // use.
    if (_view.players > 0) _players = TableSize(_view);

    if (_view.matchPhase == "lobby") {
        UpdateWait();
    } else if (_view.game.HasGame() || HasEnded(_view)) {
        Wait.Hide();
    } else {
        Wait.ShowJoining();
    }
    UpdateSlots();
    _timer->SetText(Timer(_view)).SetColor(IsMyTurn(_view) ? Gold : kWhite);
    UpdateLog();
    Rebuild(animated);
    UpdateFinish();
}

void CoringaScreen::ShowTerms(int stake, int64_t prize) {
    Title->SetText("CORINGA  ·  " + std::to_string(_players) + " JOGADORES");
    ShowStakeTexts(stake, prize, "Quem zerar a mão primeiro leva " + PageStyle::Chips(prize) + ".");
}

void CoringaScreen::UpdateWait() {
    ShowTerms(_view.stake, _view.prize);
    // Has to precede the ShowSeat calls, because it hides the boxes that they show.
    Wait.ShowRoom("CORINGA  ·  " + std::to_string(_view.players) + " jogadores", _view.secondsLeft);
    const int seats = TableSize(_view);
    // Columns are 250 apart around the card's middle, 700. Two seats stand at 575 and 825, four at
    // 325, 575, 825 and 1075.
    for (int seat = 0; seat < seats; ++seat) Wait.ShowSeat(seat, 700.f - 125 * (seats - 1) + 250 * seat, _view, seat);
}

void CoringaScreen::UpdateSlots() {
    // Cleared first, so that no ring keeps pulsing when no seat is active.
    _activeSlot = -1;
    for (const Occupant& occupant : Occupants()) {
        // Dereferenced without a test: Occupants must list just seats that SeatOf finds in this
        // view.
        const CoringaSeatDto& seat = *_view.SeatOf(occupant.seat);
        const bool own = seat.seat == _view.mySeat;
        const bool active = IsActive(_view, seat.seat);
        if (active) _activeSlot = occupant.slot;

        SeatHeader& header = Slots[occupant.slot].Header;
        header.Show(seat, RingColor(active, own));
        header.Name->SetText(NameOf(_view, seat.seat)).SetColor(own ? Us : kWhite);
        const Status status = StatusOf(_view, seat);
        header.Status->SetText(status.text).SetColor(status.color);

        const CountBadge& badge = _badges[occupant.slot];
        badge.disc->SetActive(_view.game.HasGame());
        badge.count->SetText(std::to_string(CardsHeld(_view, seat.seat)));
    }
}

void CoringaScreen::UpdateLog() {
    // The move that was on the table on arrival is old news.
    const int announced = std::exchange(_lastLogN, _view.game.log.n);
    if (announced < 0 || announced == _lastLogN) return;

    const Banner banner = BannerOf(_view);
    if (banner.text.empty()) return;
    _banner.Show(banner.text, banner.seconds);
    _banner.Root->BringToFront();
    Animations.Start(CoringaFx::Pop(_banner.Root, 0.6f, 0.28f));
}

void CoringaScreen::Rebuild(bool animated) {
    std::string signature = Signature(_view, _lastArmed);
    if (signature == _signature) return;
    try {
        _table->Rebuild(_view, animated);
        UpdateButtons();
        // Stored after the drawing succeeds, so a failed one is tried again at the next Render of
        // the same view.
        _signature = std::move(signature);
    } catch (const std::exception& failure) {
        Log::Warning(std::string("Falha ao desenhar a mesa de coringa: ") + failure.what());
        // Removes the half-drawn cards and forgets the previous drawing, so the next one has
        // nothing stale to compare with.
        _table->Clear();
    }
}

void CoringaScreen::UpdateButtons() {
    const bool myTurn = _view.game.HasGame() && IsMyTurn(_view);
    // Offered with exactly two cards in hand, when the next play would leave one.
    _btnLast->SetText(_lastArmed ? "ÚLTIMA! ✓" : "ÚLTIMA!").SetActive(myTurn && Count(_view.game.myHand) == 2);
    Lux::Recolor(_btnLast, _lastArmed ? kArmed : Amber);
    _btnDraw->SetActive(myTurn && _view.canDraw);
    _btnPass->SetActive(myTurn && _view.canPass);
    _info->SetText(myTurn ? Info(_view, _lastArmed) : "");
}

void CoringaScreen::AnnounceLastCard(int slot) {
    Animations.Start(CoringaFx::Pop(Slots[slot].Header.Status, 1.7f, 0.55f));
    Sfx::Play(Sfx::Kind::Pop, 0.8f);
}

void CoringaScreen::UpdateFinish() {
    if (!HasEnded(_view)) return Finish.Hide();
    // Show tells whether the card has just appeared, which keeps the pop and the confetti from
    // starting again with later views.
    const bool appeared = Finish.Show(_view.game.winner >= 0, HasWon(_view), FinishBody(_view));
    if (!appeared) return;

    ClosePicker();
    Animations.Start(CoringaFx::Pop(Finish.Title, 0.4f, 0.55f));
    if (HasWon(_view)) CoringaFx::Confetti(App, _confetti, Animations);
}

}  // namespace Devaze::Game

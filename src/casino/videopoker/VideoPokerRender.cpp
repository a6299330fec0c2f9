/*
 * Shows a hand as the server reports it. `Render` stores the view, rebuilds the cards and passes
 * one growing delay along: first the cards, then the result with its lit row, and last the end of
 * the input pause. `RenderHand` compares the new cards with those shown before to choose between
 * dealing, flipping and leaving a card as it is. When `CasinoUi::Instant` is set, no animation
 * starts and the final look is set at once.
 */
#include "casino/blackjack/BlackjackFx.h"
#include "casino/videopoker/VideoPokerScreen.h"
#include "platform/core/Text.h"
#include "ui/Formats.h"
#include "ui/ShownRows.h"
#include "ui/kit/CasinoUi.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr float kCardY = 690, kHeldCardY = 664;
constexpr BlackjackFx::Launch kSlideIn{.Origin{1500, 140}, .ArcHeight = 0, .StartScale = 0.5f, .StartRotation = 0};
constexpr float kDealGap = 0.2f, kFlipGap = 0.3f, kResultGap = 0.3f, kInputGap = 0.2f;

constexpr Color kChosenTint{1.25f, 1.15f, 0.7f};

}  // namespace

void VideoPokerScreen::Render(const VpViewDto& view, int chips) {
    Animations.StopAll();  // the last hand's lit row and its result end with that hand
    _view = view;
    _chips = chips;
    _chipsText->SetText(PageStyle::Chips(chips));
    _paytable.BuildPaytable(view.paytable);
    _paytable.ClearRows();
    _result->Hide();

    const bool done = view.phase == "done";
    // In any other phase the player's own choice of coins and value stands.
    if (IsHolding() || done) {
        _coins = view.coins;
        _denom = view.denom;
    }
    RefreshBet();

    float delay = RenderHand();
    _dealBtn->SetText(IsHolding() ? "TROCAR" : "DISTRIBUIR");
    IsHolding() ? ShowHint("Toque nas cartas que quer segurar") : _hint.Hide();
    if (done) {
        delay += kResultGap;
        RenderResult(delay);
    }
    // With three exchanged cards the hand takes 3 · 0.3 = 0.9 s, the result comes at 1.2 s and the
    // pause ends at 1.4 s.
    _moving.Extend(delay + kInputGap);
}

float VideoPokerScreen::RenderHand() {
    _cardLayer->DestroyChildren();
    _cards.clear();
    // Leaves `_shown` empty unless a full hand follows, so the next full hand counts as newly
    // dealt. The old list is thus either empty or of full size, which makes `before[i]` valid
    // below.
    const std::vector<std::string> before = std::exchange(_shown, {});
    if (Count(_view.hand) == kHandSize) _shown = _view.hand;

    float delay = 0;
    for (int i = 0; i < Count(_shown); ++i) {
        const bool arrives = before.empty() || before[i] != _shown[i];
        const CardUi::Card card =
            _cards.emplace_back(BuildSlot(i, arrives && !CasinoUi::Instant ? "??" : _shown[i])).card;
        CardUi::PlaceCenter(card, CardX(i), kCardY);
        if (before.empty()) {
            Anim(BlackjackFx::FlyFromShoe(card, _shown[i], kSlideIn, {CardX(i), kCardY}, delay));
            delay += kDealGap;
        } else if (arrives) {
            Anim(BlackjackFx::Flip(card, _shown[i], delay));
            delay += kFlipGap;
        }
    }
    RefreshHolds();
    return delay;
}

void VideoPokerScreen::RenderResult(float delay) {
    const bool win = _view.payout > 0;
    _result->SetText(win ? Text::Upper(_view.resultName) + "   +" + PageStyle::Chips(_view.payout) : "SEM PRÊMIO");
    // Stays hidden until `ShowLater` shows it; in instant mode that routine never runs, so the
    // text is shown here.
    _result->SetColor(win ? kYellow : kWhite.WithAlpha(0.6f)).SetActive(CasinoUi::Instant);
    Anim(ShowLater(delay, win));

    // Cut with the same limit as in `BuildPaytable`, so that a row index means the same light
    // there.
    const auto rows = ShownRows::Of(_view.paytable, PayTable::kShownRows);
    // Without a win the loop does not run at all.
    for (int row = 0; win && row < Count(rows); ++row) {
        if (rows[row].key == _view.resultKey) Anim(_paytable.HighlightRow(row, delay));
    }
}

Routine VideoPokerScreen::ShowLater(float delay, bool win) {
    co_await Seconds(delay);
    _result->Show();
    win ? Sfx::Play(Sfx::Kind::Win) : Sfx::Play(Sfx::Kind::Lose, 0.45f);
}

void VideoPokerScreen::Anim(Routine routine) {
    if (!CasinoUi::Instant) Animations.Start(std::move(routine));
}

void VideoPokerScreen::RefreshBet() {
    _betText->SetText("APOSTA\n" + PageStyle::Chips(Bet()));
    _paytable.LightColumn(_coins);
    for (int i = 0; i < Count(_coinBtns); ++i) _coinBtns[i]->SetColor(i + 1 == _coins ? kChosenTint : kWhite);
    for (int i = 0; i < Count(_denomBtns); ++i) _denomBtns[i]->SetColor(kDenoms[i] == _denom ? kChosenTint : kWhite);
}

void VideoPokerScreen::RefreshHolds() {
    for (int i = 0; i < Count(_cards); ++i) {
        const auto& [card, holdTag] = _cards[i];
        const bool held = IsHolding() && _holds[i];
        // A card scaled below 0.99, such as one starting its slide at 0.5, is left to its
        // animation; placing it here would make it jump.
        const bool moving = card.root->Scale().x <= 0.99f;
        // A held card sits 26 higher, at 664 instead of 690.
        if (!moving) CardUi::PlaceCenter(card, CardX(i), held ? kHeldCardY : kCardY);
        holdTag->SetActive(held);
    }
}

}  // namespace Devaze::Game

/*
 * Builds the replay layer once and then redraws it from a step index. Show takes over the record
 * and its analysis, seats the players and draws step 0. From there the buttons and Tick change
 * only _index and the auto-play state, and Draw sets what varies from step to step out of those.
 * Hide and Show both switch auto-play off, so Tick does nothing until the play button is pressed.
 */
#include "social/hands/Replay.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "social/hands/HandTexts.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

// Auto-play waits 0.8 s before its first step and 1.1 s between later ones.
constexpr double kFirstStepSeconds = 0.8, kStepSeconds = 1.1;
constexpr Color kStopRed{0.78f, 0.25f, 0.25f};
constexpr const char* kPlayLabel = "TOCAR ▶▶";
constexpr Color kLayerColor{0.03f, 0.06f, 0.2f};

}  // namespace

HandsPanel::Replay::Replay(const UiKit& app, Node& stage) {
    _root = Place(app.Img(stage, "Replay", kLayerColor), {0, 0, StageW, StageH});
    _root->SetTakesTaps(true);
    _root->Hide();
    // The layer is the stage's size; on a screen of another shape the panel's patterned page would show around it.
    Stretch(app.Img(_root, "Margin", kLayerColor), Insets::All(-StageW));
    _title = Place(app.T(_root, "Title", 44, Align::Center, Lux::GoldLight), {0, 24, StageW, 66});
    BuildTable(app);
    _eq = Place(app.T(_root, "Analysis", 26, Align::UpperLeft, Lux::GoldLight, FontStyle::Bold), {40, 110, 340, 300})
              .SetWrap();
    BuildControls(app);
}

void HandsPanel::Replay::BuildTable(const UiKit& app) {
    Place(app.Img(_root, "Rim", Lux::GoldDeep, true), {400, 310, 1120, 380});
    Place(app.Img(_root, "Felt", {0.12f, 0.3f, 0.72f}, true), {414, 324, 1092, 352});
    // The centres run 736, 848, 960, 1072, 1184, so the third card lies on Cx.
    for (int i = 0; i < Count(_board); ++i) {
        _board[i] = CardUi::Create(_root, "??", 96);
        CardUi::PlaceCenter(_board[i], 736 + 112 * i, 480);
    }
    _pot = Place(app.T(_root, "Pot", 44, Align::Center, Lux::GoldLight, FontStyle::Bold), {710, 570, 500, 60});
    for (int i = 0; i < HandSteps::kMaxSeats; ++i) _seats.emplace_back(app, _root, i);
}

void HandsPanel::Replay::BuildControls(const UiKit& app) {
    _desc = Place(app.T(_root, "Move", 36, Align::Center, kWhite, FontStyle::Bold), {360, 868, 1200, 50}).SetWrap();
    _step = Place(app.T(_root, "Step", 26, Align::Center, kWhite.WithAlpha(0.55f)), {760, 920, 400, 30});
    _prev = Place(app.Btn(_root, "◀ ANTERIOR", kBlue, 32), {560, 972, 280, 84}).OnClick([this] { StepByHand(-1); });
    _auto = Place(app.Btn(_root, kPlayLabel, kAmber, 32), {860, 972, 200, 84}).OnClick([this] { ToggleAuto(); });
    _next = Place(app.Btn(_root, "PRÓXIMO ▶", kBlue, 32), {1080, 972, 280, 84}).OnClick([this] { StepByHand(1); });
    Place(app.Btn(_root, "VOLTAR", kSlate, 32), {1400, 972, 240, 84}).OnClick([this] { Hide(); });
}

void HandsPanel::Replay::Show(HandRecordDto hand, HandAnalysisDto analysis) {
    _title->SetText(fmt::format("{}  ·  blinds {}/{}", hand.tableName, hand.smallBlind, hand.bigBlind));
    // The record is moved from here, so the title above has to read it first.
    _hand = HandSteps(std::move(hand));
    _analysis = std::move(analysis);
    _index = 0;
    _autoOn = false;
    SeatPlayers();
    _root->Show();
    Draw();
}

void HandsPanel::Replay::Hide() {
    _autoOn = false;
    _root->Hide();
}

// The hero sits at the bottom, and the others follow clockwise.
void HandsPanel::Replay::SeatPlayers() {
    const std::vector<RecordPlayerDto>& players = _hand.Hand().players;
    const int shown = _hand.SeatCount();
    // With no hero flagged, player 0 takes the bottom place.
    int hero = 0;
    for (int i = 0; i < shown; ++i) {
        if (players[i].isHero) hero = i;
    }
    // The seats are reused from hand to hand, and the last one may have had more players.
    for (const ReplaySeat& seat : _seats) seat.Hide();
    for (int i = 0; i < shown; ++i) {
        // The hero gets 90 degrees, which is the bottom because y grows downwards. With four
        // players and hero 0, player 1 gets 180 degrees (x 320, left), player 2 gets 270 (y 250,
        // top) and player 3 the right. The hero's y of 750 is clamped to 730, so the seat's box
        // ends at 850, above the move text at 868.
        const float angle = ((i - hero) * 360.f / shown + 90) * kDegToRad;
        _seats[i].Seat(players[i], {Cx + Rx * std::cos(angle), Clamp(Cy + Ry * std::sin(angle), 170, 730)});
    }
}

void HandsPanel::Replay::StepByHand(int delta) {
    // Otherwise the timer would soon move on from the step the player chose.
    _autoOn = false;
    Go(delta);
}

void HandsPanel::Replay::Go(int delta) {
    _index = Clamp(_index + delta, 0, _hand.Steps() - 1);
    Draw();
}

void HandsPanel::Replay::ToggleAuto() {
    if (AtEnd()) _index = 0;
    _autoOn = !_autoOn;
    _nextAuto = Clock::Unscaled() + kFirstStepSeconds;
    Draw();
}

void HandsPanel::Replay::Tick() {
    if (!_autoOn || Clock::Unscaled() < _nextAuto) return;
    // Counted from now and not from the missed time, so a long frame causes one step and no burst
    // of late ones.
    _nextAuto = Clock::Unscaled() + kStepSeconds;
    // The last step stays up for a full interval before this runs. Go then clamps to the same
    // step, and its Draw puts the play label back.
    if (AtEnd()) _autoOn = false;
    Go(1);
}

void HandsPanel::Replay::Draw() {
    const HandSteps::Step step = _hand.At(_index);
    for (int i = 0; i < Count(_board); ++i) {
        const std::string* code = ItemAt(step.board, i);
        CardUi::Set(_board[i], code ? *code : "??");
        _board[i].body->SetAlpha(code ? 1 : 0.18f);
    }
    _pot->SetText("Pote " + PageStyle::Chips(step.pot));
    // Entry i belongs to the seat that SeatPlayers gave to player i, so both must keep one order.
    for (int i = 0; i < Count(step.seats); ++i) _seats[i].Draw(step.seats[i]);

    _eq->SetText(HandTexts::AnalysisText(_analysis, step.isLast, step.street));
    _desc->SetText(step.description);
    _step->SetText(fmt::format("Passo {} de {}", _index + 1, _hand.Steps()));
    _prev->SetEnabled(_index > 0);
    _next->SetEnabled(!step.isLast);
    Lux::Recolor(_auto->SetText(_autoOn ? "PARAR ■" : kPlayLabel), _autoOn ? kStopRed : kAmber);
}

}  // namespace Devaze::Game

/*
 * Lets the blackjack table use one dealer while two kinds stand behind it. Build picks the puppet
 * or the drawn figure once, and each later call goes to the one that exists. Callers speak in
 * stage points, which are converted to screen points for the puppet; the figure gets only delays.
 * The timings differ as well, so callers must ask for them instead of assuming them.
 */
#include "casino/blackjack/BlackjackDealer.h"

#include "table/DealerRig.h"
#include "ui/art/DealerProps.h"
#include "ui/catalog/BjTable25D.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {
namespace {

constexpr float RigLead = 0.26f, RigStep = 0.3f, RigCycle = 0.32f;
constexpr float kFigureStep = 0.24f;

/// By `DealerMood`.
constexpr std::array kExpressions{DealerRig::Expr::Smile, DealerRig::Expr::Sad, DealerRig::Expr::Neutral,
                                  DealerRig::Expr::Surprise};

}  // namespace

void BlackjackDealer::Build(UiKit& app, Node& stage) {
    _stage = stage;
    const auto props = [&] { BuildProps(app); };
    if (DealerRig::Available()) {
        // The pointer is set before Build receives the callback, because BuildProps asks UsesRig
        // where the shoe goes.
        _rig = &stage.Add("DealerRigCtl").Attach<DealerRig>();
        _rig->Build(stage, props);
        _rig->Place(Anchor::TopLeft, {842.5f, 2}, 235);
    } else {
        _figure = &Owner().Attach<DealerFigure>(app, stage, props);
    }
}

void BlackjackDealer::BuildProps(UiKit& app) {
    _rail = Place(app.Img(_stage, "DealerRail", kWhite), {60, 184, 1800, 34});
    _rack = Place(app.Img(_stage, "ChipRack", kWhite), {440, 112, 300, 76});
    _shoe = Place(app.Img(_stage, "Shoe", kWhite), {UsesRig() ? 1090 : 1120, 112, 230, 120});
}

// Uses the three images, so Build must have run before the table first shows.
void BlackjackDealer::OnEnable() {
    using BjTable25D::CachedSprite;
    // The shipped picture of the rail wins; a painted one takes its place when there is none.
    const Sprite rail = CasinoUi::Art("bj_trilho@2x");
    _rail->SetSprite(rail ? rail : CachedSprite("rail", [] { return ProcTex::BlackjackRail(1800, 34); }));
    // Painted at twice the size on the stage, 600 by 152 for 300 by 76, and so is the shoe.
    _rack->SetSprite(CachedSprite("rack", [] { return ProcTex::BlackjackChipRack(600, 152); }));
    _shoe->SetSprite(CachedSprite("shoe", [] { return ProcTex::BlackjackShoe(460, 240); }));
}

void BlackjackDealer::ArmToFront() {
    if (UsesRig()) _rig->ArmRoot().BringToFront();
}

float BlackjackDealer::Lead() const {
    return UsesRig() ? RigLead : 0;
}

float BlackjackDealer::Step() const {
    return UsesRig() ? RigStep : kFigureStep;
}

// Moves the origin from the top-left corner to the centre and turns y upwards: the middle of the
// top edge becomes (0, StageH / 2).
Vec2 BlackjackDealer::ToWorld(Vec2 stagePoint) const {
    return _stage->ToScreen({stagePoint.x - StageW / 2, StageH / 2 - stagePoint.y});
}

BlackjackFx::Launch BlackjackDealer::ReleaseFrom(Vec2 target) const {
    if (!UsesRig()) return {};
    // The release point depends on the target, and is converted back by the inverse of ToWorld.
    const Vec2 hand = _stage->FromScreen(_rig->ReleaseWorld(ToWorld(target)));
    return BlackjackFx::Launch::FromHand({hand.x + StageW / 2, StageH / 2 - hand.y});
}

void BlackjackDealer::Deal(float delay, Vec2 target) {
    if (!UsesRig()) return _figure->Deal(delay);
    // React may have left the puppet in instant mode, which would carry over to this motion.
    _rig->Instant = false;
    _rig->DealToWorld(ToWorld(target), delay, RigCycle);
}

void BlackjackDealer::Reveal(float delay, Vec2 target) {
    if (!UsesRig()) return _figure->Reveal(delay);
    _rig->Instant = false;
    _rig->ReachTo(ToWorld(target), delay);
}

void BlackjackDealer::React(DealerMood mood, float delay) {
    if (!UsesRig()) return _figure->React(mood, delay);
    _rig->Instant = CasinoUi::Instant;
    _rig->Emote(kExpressions[static_cast<int>(mood)], 2.8f, CasinoUi::Instant ? 0 : delay);
}

void BlackjackDealer::CancelQueued() {
    UsesRig() ? _rig->Rest() : _figure->CancelQueued();
}

void BlackjackDealer::ResetPose() {
    UsesRig() ? _rig->Rest() : _figure->ResetPose();
}

}  // namespace Devaze::Game

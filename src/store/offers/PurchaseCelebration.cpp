/*
 * Shows what a purchase brought for six seconds, with chip images falling over the stage. Show
 * sets the texts and deadlines and hides chips left from an earlier run; Tick then drops, moves
 * and hides chips until it closes the overlay. Chips come from a pool that grows only when none of
 * its images is hidden.
 */
#include "store/offers/PurchaseCelebration.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "store/StoreStyle.h"
#include "ui/Formats.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {
namespace {

constexpr double kOpenSeconds = 6;
constexpr double kRainSeconds = 2.2;
constexpr double kSecondsBetweenChips = 0.05;
constexpr float kGravity = 900;
constexpr float kLowestY = -1300;

constexpr std::array kRowChips{500, 5000, 100'000, 100, 25, 100'000, 10'000};

}  // namespace

PurchaseCelebration::PurchaseCelebration(StoreRoot& app)
    : OverlayOf(app, "PurchaseCelebration", "COMPRA ENTREGUE", Lux::GoldLight) {
    _area = Stretch(Stage->Add("Rain"));
    _amount =
        Place(App.T(Stage, "Amount", 120, Align::Center, PageStyle::Gold, FontStyle::Bold), {0, 380, StageW, 160});
    CasinoUi::WithShadow(_amount);
    _sub = Place(App.T(Stage, "Sub", 40, Align::Center, kWhite, FontStyle::Bold), {0, 560, StageW, 60});
    for (int i = 0; i < Count(kRowChips); ++i) {
        Place(App.Img(Stage, "Chip", StoreChip(kRowChips[i])), {575 + 110 * i, 230, 120, 120});
    }
    CloseButton->SetText("Boas jogadas!").BringToFront();
}

void PurchaseCelebration::Show(int chips, bool pass) {
    // Without chips the headline names the pass; a purchase of both shows the amount here and the
    // pass in the line below.
    _amount->SetText(chips > 0 ? "+" + PageStyle::Chips(chips) + " FICHAS" : "PASSE PREMIUM");
    _sub->SetText(pass ? "Passe Premium ativado — os prêmios premium já estão liberados"
                       : "As fichas já estão na sua carteira");
    _until = Clock::Now() + kOpenSeconds;
    _spawnUntil = Clock::Now() + kRainSeconds;
    _nextSpawn = 0;
    for (const FallingChip& chip : _pool) chip.image->Hide();

    Open();
    PlayFanfare();
}

void PurchaseCelebration::Tick() {
    const double now = Clock::Now();
    if (now > _until) return Close();
    if (now < _spawnUntil && now >= _nextSpawn) {
        // At most one chip drops per frame, so about 44 in all (2.2 / 0.05), and fewer at a low
        // frame rate.
        _nextSpawn = now + kSecondsBetweenChips;
        DropChip();
    }

    const float seconds = Clock::UnscaledDelta();
    for (auto& [image, velocity, spin] : _pool) {
        if (!image->IsActive()) continue;
        velocity.y -= kGravity * seconds;
        image->SetPosition(image->Position() + velocity * seconds);
        image->SetRotation(image->Rotation() + spin * seconds);
        if (image->Position().y < kLowestY) image->Hide();
    }
}

PurchaseCelebration::FallingChip& PurchaseCelebration::Spawn() {
    const auto free = std::ranges::find_if(_pool, [](const FallingChip& chip) { return !chip.image->IsActive(); });
    // The reference points into the vector, so a later Spawn may invalidate it; use it up before
    // the next call.
    return free != _pool.end() ? *free : _pool.emplace_back(FallingChip{App.Img(_area, "Chip", kWhite)});
}

void PurchaseCelebration::DropChip() {
    FallingChip& chip = Spawn();
    chip.image->SetSprite(StoreChip(ChipSet::Values[Random::Int(0, Count(ChipSet::Values))])).Show();
    const float side = Random::Range(60, 110);
    // Place counts y downwards while velocity counts it upwards. At -120 even the largest chip,
    // 110 high, starts wholly above the stage.
    Place(*chip.image, {Random::Range(200, 1720), -120, side, side});
    chip.velocity = {Random::Range(-80, 80), -Random::Range(200, 420)};
    chip.spin = Random::Range(-240, 240);
}

}  // namespace Devaze::Game

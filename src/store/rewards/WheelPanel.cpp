/*
 * Runs the daily spin from loading the wheel to showing the prize. OnOpen resets the view and Load
 * fetches the wheel, which Build and Refresh put on screen. OnSpin asks the server first, stores
 * its reply in _pending and sends the wheel to the index it names. Tick waits for the wheel to
 * stop and then calls Finish, which shows the prize and adds any chips. Until then nothing on the
 * panel tells the result in words.
 */
#include "store/rewards/WheelPanel.h"

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "store/rewards/RewardTexts.h"
#include "store/rewards/WheelFace.h"
#include "store/rewards/WheelSparks.h"
#include "ui/Formats.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr Color kSoftWhite = kWhite.WithAlpha(0.8f);
constexpr int kBigPrizeChips = 5000;

}  // namespace

WheelPanel::WheelPanel(StoreRoot& app) : OverlayOf(app, "WheelPanel", "ROLETA DA SORTE", Lux::GoldLight) {
    BuildInfoCard();
}

// Defined here, where WheelFace and WheelSparks are complete types; the header only declares them,
// and unique_ptr needs the full type to delete its object.
WheelPanel::~WheelPanel() = default;

void WheelPanel::BuildInfoCard() {
    Image& card = Place(App.Card(Stage, "Info"), {1120, 170, 720, 760});
    Place(App.T(card, "Sub", 30, Align::UpperCenter, kSoftWhite), {40, 24, 640, 90})
        .SetWrap()
        .SetText("Um giro grátis por dia. O prêmio é sorteado no servidor: fichas, XP ou ingresso de torneio.");
    _status = Place(App.T(card, "Value", 44, Align::Center, Lux::GoldLight, FontStyle::Bold), {20, 124, 680, 70});
    _status->SetBestFit(20, _status->FontSize());  // the server's reasons can be long
    _result = App.T(card, "Value", 50, Align::Center, Lux::Mint, FontStyle::Bold);
    PlaceCentered(*_result, {360, 240}, {680, 80});
    _spin = Place(App.Btn(card, "GIRAR", kAmber, 54), {110, 300, 500, 120}).OnClick([this] { OnSpin(); });
    _next = Place(App.T(card, "Sub", 28, Align::Center, Lux::Muted), {20, 428, 680, 40});

    Place(App.T(card, "Sub", 28, Align::Left, Lux::Gold, FontStyle::Bold), {50, 490, 620, 36}).SetText("CHANCES");
    _chances = Place(App.T(card, "Sub", 25, Align::UpperLeft, kSoftWhite), {40, 526, 330, 200});
    _chances2 = Place(App.T(card, "Sub", 25, Align::UpperLeft, kSoftWhite), {380, 526, 330, 200});
}

void WheelPanel::BuildWheel() {
    if (const Sprite backdrop = WheelLook::Art("fundo")) Root->SetSprite(backdrop).SetColor(kWhite);
    Node& behindCard = Stretch(Stage->Add("Face"));
    // Just above the title and so below the info card, which was added earlier. The sparks are
    // added last and fly over the card, so the close button has to be brought back above them.
    behindCard.SetSiblingIndex(TitleText->SiblingIndex() + 1);
    _face = std::make_unique<WheelFace>(App, behindCard);
    _sparks = std::make_unique<WheelSparks>(App, Stage);
    CloseButton->BringToFront();
}

void WheelPanel::OnOpen() {
    // This has to come first: the lines below and Tick use _face and _sparks, which are null
    // before the first opening.
    if (!_face) BuildWheel();
    _face->Reset(Clock::Unscaled());
    _sparks->Show(-1);
    // Reset has stopped the wheel, so a reply left here would make the next Tick finish that spin
    // at once.
    _pending.reset();
    _result->SetText("").SetScale(1);
    _status->SetText(RewardTexts::kLoading).SetColor(Lux::GoldLight);
    _next->SetText("");
    // It stays disabled until Refresh knows whether a spin is available; a failed load never gets
    // that far.
    _spin->SetEnabled(false);
    Load();
}

Task<> WheelPanel::Load() {
    const ServerCall call = App.BeginCall();
    if (!call) co_return;
    const auto wheel = co_await call.Ask(call->GetWheelAsync(), "Falha ao carregar a roda: ");
    if (!wheel) {
        _status->SetText(RewardTexts::kLoadFailed);
        co_return;
    }
    Build(*wheel);
    Refresh();
}

void WheelPanel::Build(const WheelDto& wheel) {
    _data = wheel;
    _face->Build(wheel);

    // The same limit as on the wheel, so the list names just the segments it can show. The left
    // column takes the odd one: 9 segments split into 5 and 4.
    const int count = std::min(Count(wheel.segments), WheelLook::kMaxSegments);
    std::vector<std::string> left, right;
    for (int i = 0; i < count; ++i) {
        (i < (count + 1) / 2 ? left : right).push_back(WheelLook::ChanceLine(wheel.segments[i]));
    }
    _chances->SetText(Text::Join(left, "\n"));
    _chances2->SetText(Text::Join(right, "\n"));
}

void WheelPanel::Refresh() {
    _next->SetText("");
    if (_data.available) {
        _status->SetText("Gire a roda!").SetColor(Lux::GoldLight);
    } else {
        _status->SetText(Text::Or(_data.reason, "Você já girou hoje")).SetColor(Lux::Muted);
        // The time of the next spin only goes with the default text; a reason from the server
        // stands alone.
        if (_data.reason.empty()) ShowNextSpin();
    }
    _spin->SetEnabled(_data.available && !_pending && !_busy);
}

void WheelPanel::ShowNextSpin() {
    _next->SetText("Próximo giro " + ExtraFmt::Next(_data.nextInMs));
}

void WheelPanel::Keep(const WheelDto& wheel) {
    if (!wheel.segments.empty()) _data = wheel;
}

Task<> WheelPanel::OnSpin() {
    // _pending outlasts the call, so no second spin can start while the wheel still turns.
    if (_pending || !_data.available) co_return;
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    _spin->SetEnabled(false);
    _result->SetText("");

    const auto reply = co_await call.Ask(call->SpinWheelAsync(), "Falha ao girar a roda: ");
    // No reply and a refusal end alike, but only a refusal carries a wheel, whose availability may
    // have changed.
    if (!reply || !reply->ok) {
        _status->SetText(Text::Or(reply ? reply->error : "", "Não foi possível girar agora")).SetColor(Lux::Ruby);
        if (reply) Keep(reply->wheel);
        co_return;
    }
    _pending = *reply;
    _face->Spin(reply->index, Clock::Unscaled());
    _status->SetText("Girando...").SetColor(Lux::GoldLight);
    Sfx::Play(Sfx::Kind::Deal, 0.8f, 0.7f);
}

void WheelPanel::Tick() {
    const double now = Clock::Unscaled();
    // The face moves first, so the frame in which the wheel stops also finishes the spin. SinceWin
    // is then 0 in that same frame, and the result text starts at scale 1.45 and swings back to 1.
    _face->Tick(now);
    if (_pending && !_face->IsSpinning()) Finish(now);

    const float sinceWin = _face->SinceWin(now);
    _sparks->Show(sinceWin);
    if (sinceWin >= 0) _result->SetScale(1 + 0.45f * std::exp(-7 * sinceWin) * std::cos(11 * sinceWin));
}

void WheelPanel::Finish(double now) {
    // Taking the reply out of _pending makes this run once for each spin.
    const WheelSpinDto spin = *std::exchange(_pending, {});
    if (!spin.prize) return;
    _face->Celebrate(spin.index, now);
    // The sparks need their values before Tick shows them, later in this same frame.
    _sparks->SeedSparks();
    _result->SetText(WheelLook::PrizeText(*spin.prize));
    _status->SetText("Você ganhou!").SetColor(Lux::GoldLight);

    // Experience and tickets add 0 chips and get the plain win sound.
    const int chips = spin.prize->kind == "chips" ? spin.prize->amount : 0;
    Sfx::Play(chips >= kBigPrizeChips ? Sfx::Kind::Coins : Sfx::Kind::Win);
    App.AddChips(chips);

    // ShowNextSpin reads the waiting time from _data, so the new wheel has to be kept first.
    Keep(spin.wheel);
    ShowNextSpin();
    _spin->SetEnabled(false);
    App.ExtrasChanged();
}

}  // namespace Devaze::Game

/*
 * Drives a video-poker machine whose hands live on the server. Entering clears the table and asks
 * for the kept state, and the main action then draws if a hand is held or deals a new one. Both go
 * through Send, which raises _busy, awaits the reply and hands it to Apply, which renders the view
 * or shows a hint. Tick derives the buttons' state from _busy, the card movement and the phase.
 */
#include "casino/videopoker/VideoPokerScreen.h"

#include "platform/core/Text.h"
#include "ui/kit/CasinoUi.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {
constexpr double kHintSeconds = 3.5;
}

void VideoPokerScreen::Enter() {
    _chipIcon->SetSprite(CasinoUi::ChipSprite(100));
    Root->Show();
    _moving.Clear();
    ClearHand();
    LoadAsync();
}

void VideoPokerScreen::Exit() {
    CasinoScreen::Exit();
    // A Send still waiting holds the old number and will drop its reply without touching _busy, so
    // the flag has to be lowered here.
    ++_visit;
    _busy = false;
}

void VideoPokerScreen::ClearHand() {
    _shown.clear();
    _holds.assign(kHandSize, false);
    RefreshHolds();
}

void VideoPokerScreen::Forget() {
    _coins = PayTable::kMaxCoins;
    _denom = kDenoms.front();
    Render({}, 0);
}

void VideoPokerScreen::Tick() {
    const bool mayChoose = TakesInput() && !IsHolding();
    for (const Ref<Button>& button : _coinBtns) button->SetEnabled(mayChoose);
    for (const Ref<Button>& button : _denomBtns) button->SetEnabled(mayChoose);
    // A draw costs nothing more, so chips matter only for a deal: 5 coins at 10 need 50 chips.
    _dealBtn->SetEnabled(TakesInput() && (IsHolding() || _chips >= Bet()));
}

Task<> VideoPokerScreen::LoadAsync() {
    return Send(&PokerClient::VideoPokerStateAsync, true);
}

Task<> VideoPokerScreen::MainActionAsync() {
    if (_busy) return {};
    if (IsHolding()) return Send([this](PokerClient& client) { return client.VideoPokerDrawAsync(_holds); }, false);

    ClearHand();
    return Send([this](PokerClient& client) { return client.VideoPokerDealAsync(_coins, _denom); }, false);
}

Task<> VideoPokerScreen::Send(std::function<Task<VpReplyDto>(PokerClient&)> request, bool initial) {
    const ServerCall call = _app.BeginCall();
    if (!call) co_return;
    const int visit = _visit;
    _busy = true;  // no scope guard: by the end of the call the flag may be a later visit's
    const auto reply = co_await call.Ask(request(*call.Client()),
                                         initial ? "Falha ao abrir o vídeo poker: " : "Falha no vídeo poker: ");
    if (visit != _visit) co_return;

    _busy = false;
    if (reply) co_return Apply(*reply, initial);
    ShowHint(initial ? "Não foi possível abrir a máquina" : "Não foi possível enviar a jogada");
}

void VideoPokerScreen::Apply(const VpReplyDto& reply, bool initial) {
    if (!reply.ok) {
        // A refusal that carries no balance leaves the last known one in place.
        if (reply.chips > 0) _chips = reply.chips;
        return ShowHint(Text::Or(reply.error, "Algo deu errado"));
    }
    // Only the opening reply may set the bet, so later replies leave the player's choice alone.
    if (initial && reply.view.coins > 0) {
        _coins = reply.view.coins;
        _denom = reply.view.denom;
    }
    Render(reply.view, reply.chips);
}

void VideoPokerScreen::ToggleHold(int index) {
    if (!IsHolding() || !TakesInput()) return;
    _holds[index].flip();
    Sfx::Play(Sfx::Kind::Chip, 0.5f);
    RefreshHolds();
}

void VideoPokerScreen::ShowHint(std::string_view text) {
    _hint.Show(text, kHintSeconds);
}

}  // namespace Devaze::Game

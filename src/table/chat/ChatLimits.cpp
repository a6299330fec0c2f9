/*
 * Keeps the deadlines that stop the player from writing and picks the one notice to show.
 * `OnChatError` sorts a refusal into a short block, a mute or a passing notice; `MayWrite` and
 * `Notice` read the result. `Tick` has to run regularly, because a timed mute ends only there.
 */
#include "table/chat/ChatLimits.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"

namespace Devaze::Game {
namespace {

constexpr int kDefaultRetryMs = 2000;

struct Refusal {
    std::string_view reason;
    const char* text;
    double seconds;
};

constexpr Refusal kRefusals[] = {
    {"off", "Chat desligado (ative em Ajustes)", 5},
    {"too_long", "Mensagem longa demais", 3},
    {"empty", "Mensagem vazia", 2},
};
constexpr Refusal kOtherRefusal{"", "Mensagem não enviada", 3};

}  // namespace

void ChatLimits::OnChatError(const ChatErrorDto& error) {
    if (error.reason == "rate") {
        // A wait of 300 ms is raised to 1 s, and a missing one becomes 2 s.
        const int retryMs = error.retryMs > 0 ? error.retryMs : kDefaultRetryMs;
        _blockedUntil = Clock::Unscaled() + std::max(1.0, retryMs / 1000.0);
    } else if (error.reason == "muted") {
        SetMuted(error.retryMs / 1000.0);
    } else {
        const Refusal* known = FindBy(kRefusals, &Refusal::reason, error.reason);
        const Refusal& refusal = known ? *known : kOtherRefusal;
        ShowNotice({refusal.text, true}, refusal.seconds);
    }
}

void ChatLimits::SetMuted(double seconds) {
    // Infinity keeps the comparison in `Tick` true for good. Passing 0 therefore mutes without
    // end; it does not lift a mute.
    _mutedUntil = seconds > 0 ? Clock::Unscaled() + seconds : HUGE_VAL;
    // Drops any passing notice, which `Notice` would otherwise show ahead of the mute.
    _noticeUntil = 0;
}

void ChatLimits::Tick() {
    if (!_mutedUntil || Clock::Unscaled() < *_mutedUntil) return;
    _mutedUntil.reset();
    ShowNotice({"Você pode voltar a escrever"}, 4);
}

bool ChatLimits::MayWrite() const {
    return !_mutedUntil && Clock::Unscaled() >= _blockedUntil;
}

ChatNotice ChatLimits::Notice() const {
    const double now = Clock::Unscaled();
    // A mute outranks the countdown, which would promise writing too early. Rounding up makes 1.2
    // s left read "2 s", so it never shows 0.
    if (now < _blockedUntil && !_mutedUntil) {
        return {fmt::format("Muito rápido, aguarde {} s", CeilToInt(_blockedUntil - now))};
    }
    if (now < _noticeUntil) return _notice;
    return _mutedUntil ? ChatNotice{"Você está silenciado", true} : ChatNotice{};
}

void ChatLimits::ShowNotice(ChatNotice notice, double seconds) {
    _notice = std::move(notice);
    _noticeUntil = Clock::Unscaled() + seconds;
}

}  // namespace Devaze::Game

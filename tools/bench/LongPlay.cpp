#include "tools/bench/LongPlay.h"

#include <array>

#include <fmt/core.h>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/gfx/DrawList.h"
#include "platform/host/Frame.h"
#include "support/app/BlackjackRoutes.h"
#include "support/app/CoringaRoutes.h"
#include "support/app/TrucoRoutes.h"
#include "support/app/VideoPokerRoutes.h"
#include "tools/bench/Usage.h"

namespace Devaze::Testing {
namespace {

/// Each game has the same slot of the hour in turn, from entering it to entering the next: six slots make ten minutes,
/// so both readings are taken at the same point of the round, at home before Hold'em.
constexpr double kSlotSeconds = 100;
/// What is left of a slot for leaving the game and looking at the menu.
constexpr double kLeavingSeconds = 10;
constexpr int kSlotsBeforeFirstReading = 6;
constexpr int kSlotsBeforeLastReading = 36;
/// How often the player looks at the screen and acts, as a person would several times a second.
constexpr double kLookSeconds = 0.25;
/// How often the picture goes to the real window, so that the textures' GL side comes and goes too.
constexpr double kPresentSeconds = 10;
constexpr int kWallet = 1'000'000;
/// Fewer taps in a slot than this mean that the player is not really playing. Poker bots think for seconds, so a slot
/// at a poker table sees about a dozen.
constexpr int kFewestTaps = 3;

/// Whether a control with exactly that text is in sight and can be pressed.
bool CanPress(const AppDriver& app, std::string_view text) {
    return app.SeesExactly(text) && app.Find(text).IsEnabled();
}

/// Presses the first of those that can be pressed, if any.
bool PressAny(AppDriver& app, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        if (!CanPress(app, text)) continue;
        app.Tap(text);
        return true;
    }
    return false;
}

bool ShowsNamed(const AppDriver& app, const std::string& name) {
    try {
        return app.Sees(app.FindNamed(name));
    } catch (const Error&) {
        return false;
    }
}

void WaitForHome(AppDriver& app) {
    app.WaitUntil([&] { return app.App().MenuVisible() && !app.App().IsBusy(); }, 60, "the menu");
    app.Wait(1);
    // What the menu opens on its own (rewards, offers, news) is closed, so the next game's way in is clear.
    if (app.App().AnyOverlayOpen()) app.App().CloseOverlays();
    // The lobby comes back on the page that the game was entered from.
    if (app.SeesExactly("‹ VOLTAR")) app.Tap("‹ VOLTAR");
}

/// "Sair", and the confirmation that a match in progress asks for; or the "SAIR" of a match that has ended.
void LeaveMatch(AppDriver& app) {
    if (!app.SeesExactly("SAIR")) {
        app.Tap("Sair");
        app.Wait(0.5);
    }
    if (app.SeesExactly("SAIR")) app.Tap("SAIR");
    WaitForHome(app);
}

struct Game {
    const char* name;
    void (*enter)(AppDriver&);
    /// One look at the screen, and whether it led to a tap. `turn` counts the looks, for choices that vary.
    bool (*act)(AppDriver&, int turn);
};

void EnterHoldem(AppDriver& app) {
    app.Tap("POKER");
    app.Tap("JOGAR");
}

void EnterOmaha(AppDriver& app) {
    app.Tap("POKER");
    app.Tap("MODOS ESPECIAIS");
    app.Tap("OMAHA PLO");
    app.WaitFor("Omaha Iniciante");
    app.Tap(*app.FindNamed("OmahaRow0").Child("JOGAR"));
}

bool PlayPoker(AppDriver& app, int turn) {
    if (!CanPress(app, "Desistir")) return false;
    // Mostly checks and calls, so that hands go to the showdown; now and then a fold.
    if (turn % 7 == 0) {
        app.Tap("Desistir");
    } else {
        app.Tap(app.SeesExactly("Passar") ? "Passar" : "Pagar");
    }
    return true;
}

void EnterBlackjack(AppDriver& app) {
    app.Tap("BLACKJACK");
    app.Tap("VER MESAS");
    app.Wait(0.5);
    app.TapNear("JOGAR", "Iniciante");
}

bool PlayBlackjack(AppDriver& app, int turn) {
    if (PressAny(app, {"Não, obrigado", "APOSTAR"})) return true;
    if (app.Sees("FAÇA SUA APOSTA")) {
        app.Tap(app.FindNamed<Button>("Chip2"));
    } else if (CanPress(app, "Parar")) {
        app.Tap(turn % 3 == 0 ? "Pedir" : "Parar");
    } else {
        return false;
    }
    return true;
}

void EnterTruco(AppDriver& app) {
    app.Tap("TRUCO");
    app.Tap(TrucoRoutes::kSingles);
    app.Tap("JOGAR");
}

bool PlayTruco(AppDriver& app, int turn) {
    if (PressAny(app, {"QUERO", "JOGAR", "JOGAR DE NOVO"})) return true;
    if (!app.Sees("Sua vez: toque em uma carta")) return false;
    // The cards left are numbered from 0: the player takes one from a place that varies.
    int cards = 0;
    while (cards < 3 && ShowsNamed(app, "Hand" + std::to_string(cards))) ++cards;
    if (cards == 0) return false;
    app.Tap(app.FindNamed("Hand" + std::to_string(turn % cards)));
    return true;
}

void EnterCoringa(AppDriver& app) {
    CoringaRoutes::Enter(app, 3);
}

bool PlayCoringa(AppDriver& app, int turn) {
    if (PressAny(app, {"JOGAR DE NOVO", "PASSAR", "VERDE"})) return true;
    if (!app.Sees("SUA VEZ")) return false;
    const auto hand = CoringaRoutes::Hand(app);
    // Dimmed cards take no tap, so trying them in turn finds one that is played; now and then the player draws.
    if (hand.empty() || turn % 5 == 0) return PressAny(app, {"COMPRAR"});
    CoringaRoutes::TapCard(app, turn % static_cast<int>(hand.size()));
    return true;
}

void EnterVideoPoker(AppDriver& app) {
    VideoPokerRoutes::Enter(app);
}

bool PlayVideoPoker(AppDriver& app, int turn) {
    if (!CanPress(app, "TROCAR")) return PressAny(app, {"DISTRIBUIR"});
    app.Tap(app.FindNamed("Hold" + std::to_string(turn % 5)));
    app.Tap("TROCAR");
    return true;
}

constexpr std::array kGames{
    Game{"Hold'em", EnterHoldem, PlayPoker},          Game{"Omaha", EnterOmaha, PlayPoker},
    Game{"blackjack", EnterBlackjack, PlayBlackjack}, Game{"Truco", EnterTruco, PlayTruco},
    Game{"Coringa", EnterCoringa, PlayCoringa},       Game{"video poker", EnterVideoPoker, PlayVideoPoker},
};

class Player {
public:
    explicit Player(std::function<void()> present) : _present(std::move(present)) {
        // Every frame of the hour runs at 60 a second and fills the draw list: in a release build that takes about half
        // a minute.
        _app.AfterFrame = [this] { Frame::Draw(_list); };
        _app.Server.Bots.Fresh = true;
        _app.StartAsGuest();
        _start = _app.Time.RealSeconds();
    }

    /// Plays games in turn, one a slot, until that many slots have passed since the start.
    void PlayUntil(int slots) {
        for (; _slots < slots; ++_slots) PlaySlot(kGames[_slots % kGames.size()]);
    }

    int PlayersMet() const { return _app.Server.Bots.Met(); }

private:
    double Seconds() const { return _app.Time.RealSeconds() - _start; }

    void PlaySlot(const Game& game) {
        const double end = (_slots + 1) * kSlotSeconds;
        // The server's record of what it was sent is for tests to read: it would only grow here.
        _app.Server.Controls.Calls.clear();
        _app.Server.Controls.Messages.clear();
        _app.Player().chips = kWallet;
        game.enter(_app);
        int taps = 0;
        int missed = 0;
        for (int look = 0; Seconds() < end - kLeavingSeconds; ++look) {
            try {
                taps += game.act(_app, look);
            } catch (const Error&) {
                ++missed;  // a control that went away between looking and tapping, as it can when a bot is quick
            }
            Spend(kLookSeconds);
        }
        if (taps < kFewestTaps) {
            _app.Fail(fmt::format("The player found little to do at {}: {} taps, {} missed", game.name, taps, missed));
        }
        LeaveMatch(_app);
        Spend(end - Seconds());
    }

    void Spend(double seconds) {
        for (double spent = 0; spent < seconds; spent += UiDriver::kFrameSeconds) {
            _app.Step();
            if (Seconds() < _nextPresent) continue;
            _present();
            _nextPresent += kPresentSeconds;
        }
    }

    AppDriver _app;
    DrawList _list;
    std::function<void()> _present;
    double _start = 0;
    double _nextPresent = 0;
    int _slots = 0;
};

}  // namespace

HourFigures PlayAnHour(const std::function<void()>& present) {
    // The stand-in's bots time out and the player folds or leaves mid-hand: what that logs is expected here.
    const Log::Sink before = Log::SetSink([](Log::Level, std::string_view) {});
    const ScopeExit restore([&] { Log::SetSink(before); });

    Player player(present);
    player.PlayUntil(kSlotsBeforeFirstReading);
    const double first = Usage::RssMib();
    player.PlayUntil(kSlotsBeforeLastReading);
    const double last = Usage::RssMib();
    return {.rssGrowthPercent = 100 * (last - first) / first, .playersMet = player.PlayersMet()};
}

}  // namespace Devaze::Testing

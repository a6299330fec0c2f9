#include "tools/bench/LongPlay.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>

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
/// What is left of a slot for leaving the game and looking at the menu, which the player also sees at every move.
constexpr double kLeavingSeconds = 5;
constexpr int kSlotsBeforeFirstReading = 6;
constexpr int kSlotsBeforeLastReading = 36;
/// How often the player looks at the screen and acts, as a person would several times a second.
constexpr double kLookSeconds = 0.25;
/// How often the picture goes to the real window, so that the textures' GL side comes and goes too.
constexpr double kPresentSeconds = 10;
constexpr int kWallet = 1'000'000;
/// Fewer taps in a slot than this mean that the player is not really playing. A poker slot sees about a dozen.
constexpr int kFewestTaps = 3;
/// The player plays at one poker table in this many, and folds or leaves at once at the others.
constexpr int kPlayedTables = 6;
/// How long the player looks at its cards before it leaves a poker table where it folds.
constexpr double kGlanceSeconds = 3.5;
/// The cards that the player plays in a Truco or Coringa match before it leaves for a new one.
constexpr int kCardsAtAMatch = 1;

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
    // The lobby comes back on the page that the game was entered from, which may be a page of a page.
    for (int page = 0; page < 3 && app.SeesExactly("‹ VOLTAR"); ++page) {
        app.Tap("‹ VOLTAR");
        app.Wait(0.5);
    }
}

/// "Sair", and the confirmation that a match in progress asks for; or the "SAIR" of a match that has ended. A tap that
/// a change of the table's state swallowed is tried again.
void LeaveMatch(AppDriver& app) {
    for (int tries = 0; tries < 3 && !app.App().MenuVisible(); ++tries) {
        PressAny(app, {"CANCELAR"});  // a choice that covers the table, such as Coringa's colour
        if (!app.SeesExactly("SAIR") && PressAny(app, {"Sair"})) app.Wait(0.5);
        PressAny(app, {"SAIR"});
        app.Wait(0.5);
    }
    WaitForHome(app);
}

/// What one look at the screen led to.
enum class Look {
    Idle,
    Tapped,
    /// A tap, after which the player moves on to another table or match.
    Done,
};

Look TapIf(bool tapped) {
    return tapped ? Look::Tapped : Look::Idle;
}

/// Where the player is in its slot.
struct Visit {
    int look = 0;        ///< of the slot, for choices that vary
    int table = 0;       ///< tables or matches entered in the slot, less one
    int taps = 0;        ///< at this table or match
    double seconds = 0;  ///< at this table or match
};

struct Game {
    const char* name;
    void (*enter)(AppDriver&);
    Look (*act)(AppDriver&, const Visit& visit);
    /// The longest that the player stays at one table or match before it moves on.
    double tableSeconds;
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

Look PlayPoker(AppDriver& app, const Visit& visit) {
    // As on a busy server, the player folds most hands at once, or looks at its cards and leaves before its turn, and
    // takes a seat at another table. At the other tables it mostly checks and calls, so that hands go to the showdown,
    // until a fold now and then.
    const bool folds = visit.table % kPlayedTables != 0;
    if (!CanPress(app, "Desistir")) return folds && visit.seconds >= kGlanceSeconds ? Look::Done : Look::Idle;
    if (folds || visit.look % 7 == 0) {
        app.Tap("Desistir");
        return Look::Done;
    }
    app.Tap(app.SeesExactly("Passar") ? "Passar" : "Pagar");
    return Look::Tapped;
}

void EnterBlackjack(AppDriver& app) {
    app.Tap("BLACKJACK");
    // Entered again, the game's page opens on its tables.
    app.WaitUntil([&] { return app.Sees("VER MESAS") || app.Sees("Iniciante"); }, 2, "the blackjack page");
    if (app.Sees("VER MESAS")) app.Tap("VER MESAS");
    app.TapNear("JOGAR", "Iniciante");
}

Look PlayBlackjack(AppDriver& app, const Visit& visit) {
    if (PressAny(app, {"Não, obrigado", "APOSTAR"})) return Look::Tapped;
    if (app.Sees("FAÇA SUA APOSTA")) {
        app.Tap(app.FindNamed<Button>("Chip2"));
        return Look::Tapped;
    }
    if (!CanPress(app, "Parar")) return Look::Idle;
    if (visit.look % 3 == 0) {
        app.Tap("Pedir");
        return Look::Tapped;
    }
    app.Tap("Parar");
    return Look::Done;  // the rest of the round is the dealer's, and the player looks for another table
}

void EnterTruco(AppDriver& app) {
    app.Tap("TRUCO");
    app.Tap(TrucoRoutes::kPairs);
    app.Tap("JOGAR");
}

Look PlayTruco(AppDriver& app, const Visit& visit) {
    if (PressAny(app, {"QUERO", "JOGAR", "JOGAR DE NOVO"})) return Look::Tapped;
    if (!app.Sees("Sua vez: toque em uma carta")) return Look::Idle;
    // The cards left are numbered from 0: the player takes one from a place that varies.
    int cards = 0;
    while (cards < 3 && ShowsNamed(app, "Hand" + std::to_string(cards))) ++cards;
    if (cards == 0) return Look::Idle;
    app.Tap(app.FindNamed("Hand" + std::to_string(visit.look % cards)));
    return visit.taps + 1 < kCardsAtAMatch ? Look::Tapped : Look::Done;
}

void EnterCoringa(AppDriver& app) {
    CoringaRoutes::Enter(app, 4);
}

Look PlayCoringa(AppDriver& app, const Visit& visit) {
    if (PressAny(app, {"JOGAR DE NOVO", "PASSAR", "VERDE"})) return Look::Tapped;
    if (!app.Sees("SUA VEZ")) return Look::Idle;
    const auto hand = CoringaRoutes::Hand(app);
    // Dimmed cards take no tap, so trying them in turn finds one that is played; now and then the player draws.
    if (hand.empty() || visit.look % 5 == 0) return TapIf(PressAny(app, {"COMPRAR"}));
    CoringaRoutes::TapCard(app, visit.look % static_cast<int>(hand.size()));
    return visit.taps + 1 < kCardsAtAMatch ? Look::Tapped : Look::Done;
}

void EnterVideoPoker(AppDriver& app) {
    VideoPokerRoutes::Enter(app);
}

Look PlayVideoPoker(AppDriver& app, const Visit& visit) {
    if (!CanPress(app, "TROCAR")) return TapIf(PressAny(app, {"DISTRIBUIR"}));
    app.Tap(app.FindNamed("Hold" + std::to_string(visit.look % 5)));
    app.Tap("TROCAR");
    return Look::Tapped;
}

/// About one hand at the poker tables where the player plays.
constexpr double kHandSeconds = 15;
constexpr double kRoundSeconds = 25;
constexpr std::array kGames{
    Game{"Hold'em", EnterHoldem, PlayPoker, kHandSeconds},
    Game{"Omaha", EnterOmaha, PlayPoker, kHandSeconds},
    Game{"blackjack", EnterBlackjack, PlayBlackjack, kRoundSeconds},
    Game{"Truco", EnterTruco, PlayTruco, kRoundSeconds},
    Game{"Coringa", EnterCoringa, PlayCoringa, kRoundSeconds},
    Game{"video poker", EnterVideoPoker, PlayVideoPoker, kSlotSeconds},
};

/// The other players that the app was handed at its tables, each counted once by user id. It follows the states that
/// reach the screens, so a seat that the server filled and replaced before a state went out is not counted.
class PeopleMet {
public:
    /// Follows that client from now on, unless it already does.
    void Follow(const std::shared_ptr<PokerClient>& client) {
        if (!client || client == _client.lock()) return;
        _client = client;
        _heard.Clear();
        _heard += client->StateReceived.Subscribe([this](const TableViewDto& view) { Note(view.players); });
        _heard += client->BlackjackStateReceived.Subscribe([this](const BjTableDto& view) { Note(view.seats); });
        _heard += client->TrucoStateReceived.Subscribe([this](const TrucoViewDto& view) { Note(view.seats); });
        _heard += client->CoringaStateReceived.Subscribe([this](const CoringaViewDto& view) { Note(view.seats); });
    }

    int Count() const { return static_cast<int>(_ids.size()); }

private:
    template <class Seats>
    void Note(const Seats& seats) {
        const auto client = _client.lock();
        for (const auto& seat : seats) {
            if (!seat.userId.empty() && (!client || seat.userId != client->UserId())) _ids.insert(seat.userId);
        }
    }

    std::set<std::string> _ids;
    std::weak_ptr<PokerClient> _client;
    Subscriptions _heard;
};

class Player {
public:
    explicit Player(std::function<void()> present) : _present(std::move(present)) {
        // Every frame of the hour runs at 60 a second and fills the draw list, and each move builds a table anew: in a
        // release build that is most of the benchmark's run.
        _app.AfterFrame = [this] { Frame::Draw(_list); };
        _app.Server.Bots.Fresh = true;
        _app.StartAsGuest();
        _start = _app.Time.RealSeconds();
    }

    /// Plays games in turn, one a slot, until that many slots have passed since the start.
    void PlayUntil(int slots) {
        for (; _slots < slots; ++_slots) PlaySlot(kGames[_slots % kGames.size()]);
    }

    int PlayersMet() const { return _met.Count(); }

private:
    double Seconds() const { return _app.Time.RealSeconds() - _start; }

    void PlaySlot(const Game& game) {
        const double end = (_slots + 1) * kSlotSeconds;
        // The server's record of what it was sent is for tests to read: it would only grow here.
        _app.Server.Controls.Calls.clear();
        _app.Server.Controls.Messages.clear();
        _app.Player().chips = kWallet;
        int taps = 0;
        int missed = 0;
        Visit visit;
        for (; Seconds() < end - kLeavingSeconds; ++visit.table) {
            visit.taps = 0;
            game.enter(_app);
            const double entered = Seconds();
            const double move = std::min(Seconds() + game.tableSeconds, end - kLeavingSeconds);
            for (bool done = false; !done && Seconds() < move; ++visit.look) {
                try {
                    visit.seconds = Seconds() - entered;
                    const Look seen = game.act(_app, visit);
                    visit.taps += seen != Look::Idle;
                    taps += seen != Look::Idle;
                    done = seen == Look::Done;
                } catch (const Error&) {
                    ++missed;  // a control that went away between looking and tapping, as it can when a bot is quick
                }
                Spend(kLookSeconds);
            }
            LeaveMatch(_app);
        }
        if (taps < kFewestTaps) {
            _app.Fail(fmt::format("The player found little to do at {}: {} taps, {} missed", game.name, taps, missed));
        }
        Spend(end - Seconds());
    }

    void Spend(double seconds) {
        for (double spent = 0; spent < seconds; spent += UiDriver::kFrameSeconds) {
            _app.Step();
            _met.Follow(_app.App().Client());  // a new sign-in or a recovery may replace it
            if (Seconds() < _nextPresent) continue;
            _present();
            _nextPresent += kPresentSeconds;
        }
    }

    AppDriver _app;
    PeopleMet _met;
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

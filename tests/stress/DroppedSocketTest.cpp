#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "devserver/poker/Poker.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "support/ExpectedLog.h"
#include "support/app/BlackjackRoutes.h"
#include "support/app/CoringaRoutes.h"
#include "support/app/LobbySamples.h"
#include "support/app/TableRig.h"
#include "support/app/TrucoRoutes.h"

namespace Devaze::Testing {
namespace {

/// Drops taken by the short run, as shares of the match's messages; the long run drops at every message.
constexpr std::array kSampleShares{0.0, 0.3, 0.6, 1.0};
/// Long enough for the player to see a move offered again after a drop.
constexpr double kTakeSeconds = 5;
constexpr int kMostTries = 4;
/// Short enough for the end of the match to come before the game moves on by itself.
constexpr double kSlowReplySeconds = 0.5;
/// Texts that are about the drop itself.
constexpr std::array kAboutTheDrop{"Reconectando", "Conexão restabelecida"};

/// One intent of the player: what shows that it is offered, and the taps that make it.
struct Move {
    std::string name;
    std::function<bool(AppDriver&)> offered;
    std::function<void(AppDriver&)> make;
};

/// A match played by taps, from the start of the app to a screen that stays as it is.
struct ScriptedMatch {
    std::string game;
    std::function<void(AppDriver&)> enter;
    std::vector<Move> moves;
    std::function<void(AppDriver&)> finish;
    /// After `finish`: longer than its effects last, since a state that comes with a rejoin shows without them, and
    /// shorter than the game waits before it moves on by itself.
    double settleSeconds = 3.5;
    /// The texts on the 3D poker table are part of its screen.
    bool onPokerTable = false;
};

/// What the match left behind.
struct Ending {
    int pushed = 0;  ///< match messages to the player
    int seat = -1;
    int connects = 0;   ///< sockets that the player opened
    int madeAgain = 0;  ///< moves that the drop lost, and the player made again
    std::vector<std::string> intents;
    std::vector<std::string> screen;
};

std::vector<std::string> IntentsOf(AppDriver& app) {
    std::vector<std::string> intents;
    for (const auto& message : app.Server.Controls.Messages) {
        if (message.UserId == app.Player().id) intents.push_back(std::to_string(message.Op) + " " + message.Data);
    }
    return intents;
}

bool Offers(AppDriver& app, std::string_view button) {
    return app.SeesExactly(button) && app.Find(button).IsEnabled();
}

/// Where the socket drops: before the message goes out, so that it is lost, or just after the player received it. Then
/// the server may take a while to answer the new socket, which leaves the player time to tap.
enum class Drop { Before, After, Slowly };

struct DropPoint {
    int message = 0;  ///< counted from 1; none at 0
    Drop when = Drop::Before;
};

/// Plays the match, dropping the player's socket at that message of those that the server pushes them. A move that
/// the server did not take is made again once it is offered again, as a player would; one that it took must not be
/// offered again.
Ending Play(const ScriptedMatch& match, DropPoint drop = {}) {
    // Each run starts as a fresh process would, as each test does.
    Prefs() = {};
    ProcessState::ResetAll();
    Random::Seed(1);
    AppDriver app;
    Ending ending;
    bool dropDue = false;
    Subscription restore;
    const auto dropNow = [&] {
        if (drop.when == Drop::Slowly) {
            app.Server.Controls.Hold("connect");
            restore = Scheduler::After(kSlowReplySeconds, [&] { app.Server.Controls.Restore("connect"); });
        }
        app.Server.Controls.DropSocket(app.Player().id);
    };
    app.Server.Controls.Tamper = [&](const std::string& name, std::string&) {
        if (!name.empty() || ++ending.pushed != drop.message) return;
        drop.when == Drop::Before ? dropNow() : void(dropDue = true);
    };
    // The wire carries what was sent in order, so the message arrives before the socket closes.
    app.AfterFrame = [&] {
        if (std::exchange(dropDue, false)) dropNow();
    };
    match.enter(app);
    for (int taken = 0; taken < Count(match.moves); ++taken) {
        const Move& move = match.moves[taken];
        SCOPED_TRACE(move.name);
        const auto isTaken = [&] { return Count(IntentsOf(app)) > taken; };
        for (int tries = 0; !isTaken(); ++tries) {
            if (tries == kMostTries) throw std::runtime_error("The server never took " + move.name);
            app.WaitUntil([&] { return move.offered(app); }, 60, move.name);
            if (tries > 0) ++ending.madeAgain;
            move.make(app);
            for (double waited = 0; waited < kTakeSeconds && !isTaken(); waited += 0.1) app.Wait(0.1);
        }
    }
    match.finish(app);
    // What comes while the screen settles is not counted: there would be too little time left to come back.
    const int pushed = std::exchange(ending.pushed, INT_MIN);
    app.Wait(match.settleSeconds);
    ending.pushed = pushed;

    const std::string& id = app.Player().id;
    const DevServer::Match* played = app.Server.Matches.PlayedBy(id);
    ending.seat = played ? played->SeatOf(id) : -1;
    ending.intents = IntentsOf(app);
    ending.connects = Count(app.Server.Controls.CallsTo("connect"));
    ending.screen = app.VisibleTexts();
    if (match.onPokerTable) std::ranges::copy(TableRig::TextsOn(), std::back_inserter(ending.screen));
    std::erase_if(ending.screen, [](const std::string& text) {
        return std::ranges::any_of(kAboutTheDrop, [&](const char* part) { return Text::Contains(text, part); });
    });
    for (std::string& text : ending.screen) {
        // The guest's name comes from the device's id, which is new in every run.
        text = Text::Replace(text, app.Player().username, "<player>");
        // The server repeats its countdowns every second, and a rejoin shifts when.
        text = std::regex_replace(text, std::regex("[0-9]+s\\b"), "#s");
    }
    return ending;
}

Move PokerMove(std::string name, std::vector<std::string> taps) {
    return {std::move(name),
            [first = taps.front()](AppDriver& app) { return app.Sees("SUA VEZ") && Offers(app, first); },
            [=](AppDriver& app) {
                for (const std::string& text : taps) app.Tap(text);
            }};
}

void RigPoker(AppDriver& app, DevServer::FixedDeal deal) {
    auto& rig = app.Server.Get<DevServer::Poker>().Rig;
    rig.Seats = 3;
    rig.Style = DevServer::BotStyle::AlwaysCalls;
    rig.EveryDeal = std::move(deal);
    app.Player().chips = 10'000;
}

/// Its gains fly for three seconds, and the next hand comes after four.
constexpr double kPokerSettleSeconds = 3.25;

ScriptedMatch Holdem() {
    const Move check = PokerMove("check", {"Passar"});
    return {"holdem",
            [](AppDriver& app) {
                RigPoker(app, {{"Ah Ad", "7c 2d", "8c 3d"}, "As Kd 9h 4c Js"});
                LobbySamples::StartAt(app, {});
                app.Tap("JOGAR");
            },
            // On the button, and then in the big blind.
            {PokerMove("raise", {"Aumentar", "POTE", "Confirmar"}), check, check, check, check, check, check, check},
            [](AppDriver& app) { app.WaitFor("Você ganhou 30 ", 30); },
            kPokerSettleSeconds,
            true};
}

ScriptedMatch Omaha() {
    const Move check = PokerMove("check", {"Passar"});
    return {"omaha",
            [](AppDriver& app) {
                RigPoker(app, {{"Qs Qd 8c 3d", "Ah 7c 6d 2s", "Kc Jd 5c 5s"}, "Kh Qh 9h 4h Js"});
                LobbySamples::StartAt(app, LobbySamples::kOmaha);
                app.Tap(*app.FindNamed("OmahaRow0").Child("JOGAR"));
            },
            {PokerMove("raise", {"Aumentar", "MÁXIMO (POTE)", "Confirmar"}), check, check, check},
            [](AppDriver& app) { app.WaitFor("Você ganhou", 30); },
            kPokerSettleSeconds,
            true};
}

ScriptedMatch Blackjack() {
    using namespace BlackjackRoutes;
    const auto press = [](const char* button) {
        return Move{button, [=](AppDriver& app) { return Offers(app, button); },
                    [=](AppDriver& app) { app.Tap(button); }};
    };
    const Move bet{
        "bet", [](AppDriver& app) { return app.Sees("FAÇA SUA APOSTA") && app.FindNamed<Button>("Chip2").IsEnabled(); },
        [](AppDriver& app) {
            if (Offers(app, "Limpar")) app.Tap("Limpar");
            BetThirdChip(app);
        }};
    return {"blackjack",
            [](AppDriver& app) {
                Rig(app).Rounds = {{{{2, "5s 6h 9d"}, {1, "Th 7c"}, {3, "9c 9h"}}, "Tc 8d"},
                                   {{{2, "6s 5h 9c"}, {1, "Qh 8c"}, {3, "4c 3h 2d"}}, "Tc 7d"}};
                SitDown(app);
            },
            {bet, press("Pedir"), press("Parar"), bet, press("Dobrar")},
            [](AppDriver& app) { app.WaitFor("VOCÊ GANHOU +200", 30); }};
}

ScriptedMatch Truco() {
    using namespace TrucoRoutes;
    const Move card{"card", [](AppDriver& app) { return app.Sees("Sua vez: toque em uma carta"); },
                    [](AppDriver& app) { PlayCard(app); }};
    const auto press = [](const char* button) {
        return Move{button, [=](AppDriver& app) { return app.SeesExactly(button); },
                    [=](AppDriver& app) { Press(app, button); }};
    };
    return {"truco",
            [](AppDriver& app) {
                RigWinningHands(app);
                Rig(app).Scores = {8, 0};
                Rig(app).BotMoves = {{"accept"}};
                Join(app);
            },
            {press("TRUCO!"), card, card, press("JOGAR"), card, card},
            [](AppDriver& app) { app.WaitFor("JOGAR DE NOVO", 30); }};
}

ScriptedMatch Coringa() {
    using namespace CoringaRoutes;
    const auto play = [](bool callLast) {
        return Move{callLast ? "last but one" : "last",
                    [](AppDriver& app) { return app.Sees("SUA VEZ") && !Hand(app).empty(); },
                    [=](AppDriver& app) {
                        WaitForTurn(app);
                        if (callLast && app.SeesExactly("ÚLTIMA!")) app.Tap("ÚLTIMA!");
                        TapCard(app, 0);
                    }};
    };
    return {"coringa",
            [](AppDriver& app) {
                StartMatch(app, 2, {.Hands = {"r7 r3", "g4 g6 g8 b2 y9"}, .Top = "r5", .Draws = "b1 b4"});
            },
            {play(true), play(false)},
            [](AppDriver& app) { app.WaitFor("JOGAR DE NOVO", 30); }};
}

/// The long run drops at every message in every way; the short one at a few, in one way or another.
std::vector<DropPoint> DropsFor(int messages) {
    std::vector<DropPoint> drops;
    if (std::getenv("PINDOREL_STRESS")) {
        for (int message = 1; message <= messages; ++message) {
            for (const Drop when : {Drop::Before, Drop::After, Drop::Slowly}) drops.push_back({message, when});
        }
        return drops;
    }
    for (int i = 0; i < Count(kSampleShares); ++i) {
        const int message = 1 + static_cast<int>(kSampleShares[i] * (messages - 1));
        drops.push_back({message, static_cast<Drop>(i % 3)});
    }
    return drops;
}

void PrintTo(const ScriptedMatch& match, std::ostream* out) {
    *out << match.game;
}

class DroppedSocketTest : public testing::TestWithParam<ScriptedMatch> {};

TEST_P(DroppedSocketTest, TheSameSeatTheSameEndAndNoIntentTwice) {
    AllowWarning("ocket");
    AllowWarning("Reconexão falhou");
    const ScriptedMatch& match = GetParam();
    const Ending whole = Play(match);
    ASSERT_GE(whole.seat, 0);
    ASSERT_EQ(Count(whole.intents), Count(match.moves));
    const auto drops = DropsFor(whole.pushed);
    std::printf("%s: %d messages, %d drops\n", match.game.c_str(), whole.pushed, Count(drops));

    int madeAgain = 0;
    for (const DropPoint& drop : drops) {
        constexpr std::array kWays{"before", "after", "slowly after"};
        SCOPED_TRACE(fmt::format("dropped {} message {}", kWays.at(static_cast<int>(drop.when)), drop.message));
        Ending dropped;
        try {
            dropped = Play(match, drop);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        madeAgain += dropped.madeAgain;
        EXPECT_EQ(dropped.connects, whole.connects + 1);
        EXPECT_EQ(dropped.seat, whole.seat);
        EXPECT_EQ(dropped.intents, whole.intents);
        EXPECT_EQ(Text::Join(dropped.screen, " | "), Text::Join(whole.screen, " | "));
    }
    std::printf("%s: %d moves made again\n", match.game.c_str(), madeAgain);
}

INSTANTIATE_TEST_SUITE_P(EachGame, DroppedSocketTest,
                         testing::Values(Holdem(), Omaha(), Blackjack(), Truco(), Coringa()),
                         [](const auto& info) { return info.param.game; });

}  // namespace
}  // namespace Devaze::Testing

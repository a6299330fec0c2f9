/*
 * Checks the rules that Match applies whatever the game, using a toy game with a single move.
 * MatchTest connects players with ServerRig, acts through their sockets with Join, Send and Say,
 * and reads back what each one received with Got. Chips show whether joining and leaving were
 * settled once, and Pass moves time on for the repeated states, the kept seats and the chat
 * limits.
 */
#include <gmock/gmock.h>

#include "devserver/chat/Chat.h"
#include "net/records/Op.h"
#include "support/ServerRig.h"

namespace Devaze::DevServer {
namespace {

using Testing::BarePlayer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kBuyIn = 100;
// What a new account holds here: one buy-in leaves 9'900, and paying it back twice would show as
// 10'100.
constexpr int kRich = 10'000;

/// Takes a buy-in and gives it back. Its one move, "win", finishes a hand.
class ToyMatch final : public Match {
public:
    using Match::Dismiss;
    using Match::Match;

    bool HasRoom() const override { return true; }
    // Players share the fixed seat 3 and others get -1, which is how the chat and reaction tests
    // tell a player from a spectator.
    int SeatOf(const std::string& userId) const override { return HasPlayer(userId) ? 3 : -1; }

private:
    void OnJoin(Account& player, const Metadata&) override { player.Debit(kBuyIn); }
    void OnLeave(Account& player) override { player.Credit(kBuyIn); }
    void OnMessage(Account& player, int64_t, const std::string& data) override {
        // A Refusal goes back to the sender as an Op::Error message and leaves the match running.
        if (data != "win") throw Refusal("jogada inválida");
        // This id belongs to no account, so reporting it must neither fail nor stop the player's
        // own report that follows.
        ReportHand("a bot", {});
        // The game is not named here; the test that listens for Game::Truco relies on the match to
        // fill it in.
        ReportHand(player.id, {.Won = true});
    }
    // Names the viewer and counts those present, spectators included, so a state sent to the wrong
    // person or at the wrong time is visible in its text.
    std::string ViewFor(const std::string& userId) const override {
        return Host.Accounts.Get(userId).name + " of " + std::to_string(Present().size());
    }
    // Hides "pisca" from everyone but its sender and lets other reactions through.
    bool Sees(const std::string& viewerId, const std::string& senderId, const std::string& reactionId) override {
        return reactionId != "pisca" || viewerId == senderId;
    }
};

struct MatchTest : testing::Test, Testing::ServerRig {
    // Gives "ok" or the error as text, such as "400 fichas insuficientes".
    std::string Join(const BarePlayer& player, const MatchMetadata& metadata = {}) {
        return EndOf(player.Socket->JoinMatchAsync(id, metadata));
    }
    void Send(const BarePlayer& player, int64_t op, const std::string& data) {
        Await(player.Socket->SendMatchMessageAsync(id, op, data));
    }
    Account& AccountOf(const BarePlayer& player) { return Host.Accounts.Get(player.Id()); }

    /// The reason why a chat line is refused, or "" when it is not.
    std::string Say(BarePlayer& player, const std::string& text) {
        // Makes errors[0] the answer to this very line. A test that needs an older message has to
        // read it before the next call.
        player.Received.clear();
        // The text goes into the JSON as it is, so it must not hold quotes or backslashes.
        Send(player, Op::ChatSend, R"({"text":")" + text + "\"}");
        const auto errors = player.Got(Op::ChatError);
        return errors.empty() ? "" : Json::Read<ChatErrorDto>(errors[0]).reason;
    }

    const MatchMetadata spectate = {{"spectate", "1"}};
    BarePlayer& ana = Connect("Ana");
    BarePlayer& bia = Connect("Bia");
    ToyMatch& match = Host.Matches.Open<ToyMatch>(MatchInfo{.Played = Game::Truco, .Watchable = true});
    // Join and Send go to this id and not to match, so a test that opens another match points it
    // there. It has to stay below match, which it is read from.
    std::string id = match.Id;
};

TEST_F(MatchTest, EachViewerGetsTheirOwnStateOnChangeAndOnceASecond) {
    Join(ana);
    Join(bia, spectate);
    EXPECT_THAT(ana.Got(Op::TrucoState), ElementsAre("Ana of 1", "Ana of 2"));
    EXPECT_THAT(bia.Got(Op::TrucoState), ElementsAre("Bia of 2"));
    // Ten more seconds bring ten more states, 1 + 10 = 11; the half second keeps the count away
    // from the edge of a tick.
    Pass(10.5);
    EXPECT_THAT(bia.Got(Op::TrucoState), SizeIs(11));
}

TEST_F(MatchTest, ASeatIsPaidOnceAndKeptForARejoin) {
    Join(ana);
    Host.Controls.DropSocket(ana.Id());
    Pass(100);
    EXPECT_TRUE(match.HasPlayer(ana.Id()));
    EXPECT_FALSE(match.IsConnected(ana.Id()));

    // The check refuses everybody, but it is asked only of newcomers: Ana still holds her seat and
    // gets back in, while Bia is turned away.
    Host.AddPlayCheck([](const Account&) { throw Refusal("em pausa"); });
    const BarePlayer& again = Connect("Ana");
    EXPECT_EQ(Join(again), "ok");
    EXPECT_EQ(Join(bia), "400 em pausa");
    EXPECT_EQ(AccountOf(ana).chips, kRich - kBuyIn);
    EXPECT_EQ(Host.Matches.PlayedBy(ana.Id()), &match);
}

TEST_F(MatchTest, ALateLeaveFromAReplacedSocketKeepsTheSeat) {
    Join(ana);
    // The seat now belongs to the second socket, so the leave and the close that follow on the
    // first one must not touch it.
    Join(Connect("Ana"));
    Await(ana.Socket->LeaveMatchAsync(id));
    Await(ana.Socket->CloseAsync());
    EXPECT_TRUE(match.IsConnected(ana.Id()));
}

TEST_F(MatchTest, EveryWayOutPaysBackOnce) {
    const std::function<void(BarePlayer&)> ways[] = {
        [&](BarePlayer& player) { Await(player.Socket->LeaveMatchAsync(id)); },
        [&](BarePlayer& player) { Host.Matches.All<ToyMatch>().back()->Dismiss(player.Id()); },
        [&](BarePlayer& player) { Host.Controls.DropSocket(player.Id()); },
        [&](BarePlayer&) { Host.Controls.EndMatch(id); },
    };
    // Each round points id at a new match. The ways read id when they run, so they act on that
    // match and not on the fixture's.
    for (const auto& leave : ways) {
        BarePlayer& player = Connect("Ana");
        id = Host.Matches.Open<ToyMatch>(MatchInfo()).Id;
        EXPECT_EQ(Join(player), "ok");
        leave(player);
        // Long enough for the slowest way out: a dropped player's seat lapses after
        // kRejoinSeconds, and the empty match closes kEmptySeconds later.
        Pass(Match::kRejoinSeconds + Match::kEmptySeconds + 1);
        EXPECT_EQ(AccountOf(player).chips, kRich);
        EXPECT_EQ(Join(bia), "404 match not found");
    }
}

TEST_F(MatchTest, ADeletedAccountLeavesItsMatch) {
    Join(ana);
    Join(bia);
    Await(Client->DeleteAccountAsync(ana.Session));
    EXPECT_THAT(match.Present(), ElementsAre(bia.Id()));
    EXPECT_FALSE(ana.Socket->IsConnected());
}

TEST_F(MatchTest, ASpectatorPaysNothingCannotMoveAndStaysWhenASeatIsRefused) {
    // With 99 chips Bia can watch but cannot pay for a seat.
    AccountOf(bia).chips = kBuyIn - 1;
    Join(bia, spectate);
    Send(bia, Op::TrucoAction, "win");
    EXPECT_THAT(bia.Got(Op::Error), SizeIs(1));
    EXPECT_EQ(Join(bia), "400 fichas insuficientes");
    // The refused seat must not cost her the place she had as a spectator.
    EXPECT_EQ(match.SpectatorCount(), 1);
    EXPECT_EQ(Host.Matches.PlayedBy(bia.Id()), nullptr);

    Host.Controls.DropSocket(bia.Id());
    EXPECT_EQ(match.SpectatorCount(), 0);
    EXPECT_EQ(AccountOf(bia).chips, kBuyIn - 1);
}

TEST_F(MatchTest, APrivateMatchAsksNewcomersForItsCode) {
    id = Host.Matches.Open<ToyMatch>(MatchInfo{.Code = "AB12"}).Id;
    EXPECT_THAT(Join(ana), StartsWith("403"));
    // Even the right code admits no spectator here; this match is opened without Watchable.
    EXPECT_THAT(Join(ana, {{"code", "AB12"}, {"spectate", "1"}}), StartsWith("403"));
    EXPECT_EQ(Join(ana, {{"code", "AB12"}}), "ok");
    // Ana is already seated, so she is not asked for the code again.
    EXPECT_EQ(Join(ana), "ok");
}

TEST_F(MatchTest, AMoveIsReportedOrRefusedAndAStrangersIsIgnored) {
    std::vector<std::string> winners;
    Host.HandFinished.Add([&](Account& player, const Outcome& outcome) {
        if (outcome.Won && outcome.Played == Game::Truco) winners.push_back(player.name);
    });
    Join(ana);
    // Bia never joined, so her move wins nothing and does not even bring her an error, unlike a
    // spectator's.
    Send(bia, Op::TrucoAction, "win");
    Send(ana, Op::TrucoAction, "cheat");
    Send(ana, Op::TrucoAction, "win");
    EXPECT_THAT(winners, ElementsAre("Ana"));
    EXPECT_THAT(ana.Got(Op::Error), ElementsAre(R"({"message":"jogada inválida"})"));
    EXPECT_THAT(bia.Received, IsEmpty());
}

TEST_F(MatchTest, AReactionReachesThoseWhoSeeItUnderTheSendersRealName) {
    Join(ana);
    Join(bia, spectate);
    Send(ana, Op::Reaction, R"({"id":"pisca"})");
    // The name and seat in the message are false; the server must put in Bia and -1 itself.
    Send(bia, Op::Reaction, R"({"id":"gg","name":"Ana","seat":3})");
    // Ana sees her own "pisca" and Bia's "gg", whereas Bia sees only the latter.
    EXPECT_THAT(ana.Got(Op::ReactionBcast), SizeIs(2));
    EXPECT_THAT(bia.Got(Op::ReactionBcast),
                ElementsAre(R"({"name":"Bia","seat":-1,"userId":")" + bia.Id() + R"(","id":"gg"})"));
}

TEST_F(MatchTest, ChatIsEchoedToTheTableOrRefusedWithItsReason) {
    Join(ana);
    Join(bia, spectate);
    EXPECT_EQ(Say(ana, " oi "), "");
    EXPECT_EQ(ana.Got(Op::ChatBcast), bia.Got(Op::ChatBcast));
    const auto line = Json::Read<ChatMsgDto>(ana.Got(Op::ChatBcast).at(0));
    EXPECT_EQ(line.name + ": " + line.text + " at " + std::to_string(line.seat), "Ana: oi at 3");

    EXPECT_EQ(Say(bia, "oi"), "spectator");
    EXPECT_EQ(Say(ana, " "), "empty");
    EXPECT_EQ(Say(ana, std::string(121, 'a')), "too_long");
    // Counts from 1 because " oi " has used up one line of the burst; the refused lines did not
    // count. The length limit is 120, so these pass where 121 letters failed.
    for (int sent = 1; sent < Chat::kBurst; ++sent) EXPECT_EQ(Say(ana, std::string(120, 'a')), "");
    EXPECT_EQ(Say(ana, "oi"), "rate");
    // Waits just as long as the refusal said, turned from milliseconds into seconds.
    Pass(Json::Read<ChatErrorDto>(ana.Got(Op::ChatError).at(0)).retryMs / 1000.0);
    EXPECT_EQ(Say(ana, "oi"), "");

    Host.Get<Chat>().Mute(AccountOf(ana), 60);
    EXPECT_EQ(Say(ana, "oi"), "muted");
    // The player sends a mutedUntil of 0, which must not lift the mute. With chat also switched
    // off, "off" is then the reason given before "muted".
    const auto reply = Await(Client->RpcAsync(ana.Session, "chat_set_pref", R"({"on":false,"mutedUntil":0})"));
    EXPECT_GT(Json::Read<ChatPrefResultDto>(reply).mutedUntil, Host.NowMs());
    EXPECT_EQ(Say(ana, "oi"), "off");
}

}  // namespace
}  // namespace Devaze::DevServer

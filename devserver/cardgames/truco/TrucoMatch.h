#pragma once

#include <deque>

#include "devserver/cardgames/StakedMatch.h"
#include "devserver/cardgames/truco/TrucoGame.h"

namespace Devaze::DevServer {

/// Makes Truco predictable, for tests and scenes: `server.Get<TrucoRoom>().Rig`. Nothing on the network reaches it.
/// People take the seats in order.
struct TrucoRig {
    Pace Times;
    /// What the next matches start with, by team.
    std::array<int, 2> Scores{};
    /// One for each of the next hands, at whichever table; then `EveryDeal`.
    std::deque<FixedTrucoDeal> Deals;
    FixedTrucoDeal EveryDeal;
    /// The bots' next moves; after those they think for themselves.
    std::deque<TrucoMove> BotMoves;
    /// Off: bots neither raise nor signal of their own accord.
    bool LivelyBots = true;
};

class TrucoMatch final : public StakedMatch {
public:
    TrucoMatch(Server& server, Terms terms, const std::string& variant, bool catchSignals, TrucoRig& rig);

private:
    void Begin() override;
    void OnMove(int seat, const std::string& data) override;
    void OnDue() override;
    std::string ViewFor(const std::string& userId) const override;
    bool Sees(const std::string& viewerId, const std::string& senderId, const std::string& reactionId) override;

    void Make(int seat, const TrucoMove& move);
    /// Of the seats that may move, a person's comes before a bot's.
    int SeatToMove() const;
    void SendBotSignals();

    const bool _catchSignals;
    TrucoRig& _rig;
    TrucoGame _game;
    TrucoEventDto _event;
    bool _signalled = false;
};

}  // namespace Devaze::DevServer

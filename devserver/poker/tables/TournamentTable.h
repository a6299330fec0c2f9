#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/poker/tables/TournamentRules.h"

namespace Devaze::DevServer {

/// One tournament, from its waiting room to its standings. Bots take the seats that are free at the start. A prize is
/// paid as soon as the place is known.
class TournamentTable : public PokerTable {
public:
    /// From the first player's coming to the start of a tournament without a schedule.
    static constexpr int kWaitSeconds = 10;
    /// Rebuys end with this level, and the next one has the add-on.
    static constexpr int kLastRebuyLevel = 3;
    /// How long a player without chips may still rebuy. The table waits.
    static constexpr int kHoldSeconds = 15;

    TournamentTable(Server& server, TournamentRules rules);

    /// The table of that tournament at which the player still plays, or else one with room, or null.
    static const TournamentTable* FindFor(Server& server, const Account& player, const std::string& tournamentId);

    const TournamentRules& Rules() const { return _rules; }
    bool HasRoom() const override { return _stage == Stage::Lobby && Count(Seats) < _rules.Seats; }
    /// The players in the waiting room.
    int WaitingCount() const { return _stage == Stage::Lobby ? Count(Seats) : 0; }
    /// Whether the player is here and has no place yet.
    bool IsStillPlaying(const std::string& userId) const;

protected:
    /// Takes the entry, or throws a `Refusal`.
    virtual void Charge(Account& player, bool ticket);
    virtual void Refund(Account& player, bool ticket);

private:
    enum class Stage { Lobby, Running, Finished };

    struct Entry {
        bool ticket = false;
        int rebuys = 0;
        bool addon = false;
        std::optional<double> heldUntil;
        int place = 0;
        int prize = 0;
        int knockouts = 0;
        int bountiesWon = 0;

        int Extras() const { return rebuys + (addon ? 1 : 0); }
    };

    void OnJoin(Account& player, const Metadata& metadata) override;
    void OnLeave(Account& player) override;
    void OnMessage(Account& player, int64_t op, const std::string& data) override;
    void OnTick() override;
    void OnEnd() override;

    ConfigDto Blinds() const override { return BlindsAtLevel(Level()); }
    bool PrepareHand() override { return _stage == Stage::Running; }
    void OnHandEnd(const PokerHand& hand) override;

    void Start();
    int Level() const;
    int PlayersLeft() const;
    int PrizePool() const;
    bool MayRebuy(const PokerSeat& seat) const;
    bool MayAddOn(const PokerSeat& seat) const;
    void BuyChips(Account& player, PokerSeat& seat);
    void KnockOut(const PokerSeat& victim, const PokerSeat& winner);
    void PayBounty(const PokerSeat& seat);
    void Place(const PokerSeat& seat);
    void FinishIfDecided();

    // TournamentTableViews.cpp
    void Describe(TableViewDto& view, const std::string& viewerId) const override;
    void DescribeOwnEntry(TournamentViewDto& view, const PokerSeat& seat) const;
    std::vector<StandingDto> Standings() const;

    TournamentRules _rules;
    Stage _stage = Stage::Lobby;
    int64_t _startMs;       ///< when it is due, on the server's date
    double _startedAt = 0;  ///< on `Clock::Real`
    int _multiplier = 0;
    std::map<std::string, Entry> _entries;  ///< one for each seat, by user id
    std::vector<KnockoutDto> _knockouts;
};

}  // namespace Devaze::DevServer

/*
 * Offers blackjack's cash tiers and tournaments and leads players to a table. The offers are
 * constant lists; the lobby listing gets fresh copies of them, to which the people at the open
 * tables are added. Both join requests look up their offer by id and share one search, which
 * differs only in the table class and in the field that holds the price.
 */
#include "devserver/blackjack/BlackjackRoom.h"

#include "devserver/blackjack/BlackjackCashTable.h"
#include "devserver/blackjack/BlackjackTournament.h"
#include "devserver/poker/Poker.h"

namespace Devaze::DevServer {
namespace {

const std::vector<BjTierDto> kTiers{
    {"bj_iniciante", "Iniciante", 10, 1000},
    {"bj_classica", "Clássica", 50, 2500},
    {"bj_alta", "Alta", 200, 10'000},
    {"bj_vip", "VIP", 1000, 50'000},
};

/// The house keeps a tenth of the entries, and the first two share the rest.
BjTournamentDto Tournament(const char* id, const char* name, int entryFee, bool knockOut) {
    // An entry of 200 makes 200 * 5 * 9 / 10 = 900, shared as 600 and 300. The first prize is what
    // the second leaves over, so rounding never loses a chip of the pool.
    const int pool = entryFee * BlackjackTable::kSeats * 9 / 10;
    return {.id = id,
            .name = name,
            .format = knockOut ? "eliminatorio" : "normal",
            .seats = BlackjackTable::kSeats,
            .entryFee = entryFee,
            .startStack = 1000,
            .rounds = 8,
            .eliminateEvery = knockOut ? 2 : 0,
            .minBet = 20,
            .speed = "normal",
            .prizePool = pool,
            .prizes = {pool - pool / 3, pool / 3}};
}

const std::vector<BjTournamentDto> kTournaments{
    Tournament("bjt_bronze", "Torneio Bronze", 200, false),
    Tournament("bjt_ouro", "Torneio Ouro", 2000, false),
    Tournament("bjk_bronze", "Mata-mata Bronze", 200, true),
    Tournament("bjk_ouro", "Mata-mata Ouro", 2000, true),
};

}  // namespace

BlackjackRoom::BlackjackRoom(Server& server) : Feature(server) {
    Hear(Host.Get<Poker>().Listing, [this](TierListDto& lobby) { List(lobby); });
    Serve("bj_join", [this](Account& caller, const JoinRequestDto& request) {
        return Find<BlackjackCashTable>(caller, FindBy(kTiers, &BjTierDto::id, request.tier), &BjTierDto::minBet);
    });
    Serve("bjt_join", [this](Account& caller, const JoinTournamentDto& request) {
        const BjTournamentDto* offer = FindBy(kTournaments, &BjTournamentDto::id, request.tournament);
        return Find<BlackjackTournament>(caller, offer, &BjTournamentDto::entryFee);
    });
}

void BlackjackRoom::List(TierListDto& lobby) const {
    lobby.blackjackTiers = kTiers;
    for (const auto* table : Host.Matches.All<BlackjackCashTable>()) {
        // Find opens tables only for offers from this same list, so the lookup has a match to
        // dereference.
        FindBy(lobby.blackjackTiers, &BjTierDto::id, table->OfferId)->players += table->People();
    }
    lobby.blackjackTournaments = kTournaments;
    for (const auto* table : Host.Matches.All<BlackjackTournament>()) {
        // People at a table that takes nobody more are playing, not waiting.
        if (!table->HasRoom()) continue;
        FindBy(lobby.blackjackTournaments, &BjTournamentDto::id, table->OfferId)->waiting += table->People();
    }
}

template <class Table, class Offer>
QuickJoinDto BlackjackRoom::Find(const Account& caller, const Offer* offer, int Offer::* price) {
    // An id that is not in the list arrives here as null.
    if (!offer) throw Refusal("mesa desconhecida", 404);
    const auto find = [&](auto test) {
        return Host.Matches.FindIf<Table>(
            [&](const Table& table) { return table.OfferId == offer->id && test(table); });
    };
    // Comes before the checks below, so that a player whose chips are all on the felt can still
    // get back to the table.
    if (const Table* own = find([&](const Table& table) { return table.HasPlayer(caller.id); })) return {own->Id};

    Host.CheckMayPlay(caller);
    if (caller.chips < offer->*price) throw Refusal("fichas insuficientes");
    const Table* open = find([this](const Table& table) { return table.HasRoom() && !Host.Bots.Deserted(table); });
    // Only the id goes back. The seat is taken in the table's OnJoin, which tests for room again
    // because others may have come first.
    return {(open ? *open : Host.Matches.Open<Table>(Rig, *offer)).Id};
}

}  // namespace Devaze::DevServer

/*
 * Works out what the lobby shows from the lists that the server sent: the tournaments of the open
 * category, the stake to recommend and the number of players. RefreshTourView copies its matches
 * into the two views, so it must run again after a change of category, stake or list. Its filter
 * relies on the CategoryOf overloads, which give each tournament exactly one category.
 */
#include "lobby/LobbyState.h"

namespace Devaze::Game {
namespace {

// Adds up one int field in 64 bits, so that large counts do not overflow. An empty list gives 0.
template <class Record>
int64_t Sum(const std::vector<Record>& list, int Record::* member) {
    int64_t total = 0;
    for (const Record& record : list) total += record.*member;
    return total;
}

}  // namespace

std::optional<HallKind> HallOf(LobbyCat category) {
    switch (category) {
        case LobbyCat::Devaze: return HallKind::Devaze;
        case LobbyCat::Omaha: return HallKind::Omaha;
        case LobbyCat::BjMesas: return HallKind::Blackjack;
        case LobbyCat::VpMaquinas: return HallKind::VideoPoker;
        default: return std::nullopt;
    }
}

void LobbyState::RefreshTourView() {
    TourView.clear();
    for (const TournamentDto& tournament : *Tournaments) {
        // With no open category the comparison fails for each tournament, and both views end up
        // empty. Only the poker list is also filtered by stake.
        if (CategoryOf(tournament) == Cat && tournament.stake == Stake) TourView.push_back(tournament);
    }
    // Stable, so tournaments with equal fees keep the server's order.
    std::ranges::stable_sort(TourView, {}, &TournamentDto::entryFee);

    BjView.clear();
    for (const BjTournamentDto& tournament : BjTournaments) {
        if (CategoryOf(tournament) == Cat) BjView.push_back(tournament);
    }
    std::ranges::stable_sort(BjView, {}, &BjTournamentDto::entryFee);
}

const TierDto* LobbyState::BestAffordable() const {
    const TierDto* best = nullptr;
    for (const TierDto& tier : Tiers) {
        // With 5,000 chips and buy-ins of 1,000, 4,000 and 10,000 this picks 4,000. The strict
        // comparison keeps the earlier of two equal buy-ins.
        if (tier.buyIn <= Chips && (!best || tier.buyIn > best->buyIn)) best = &tier;
    }
    return best;
}

int LobbyState::TierIndex(std::string_view id) const {
    const TierDto* tier = FindBy(Tiers, &TierDto::id, id);
    return tier ? static_cast<int>(tier - Tiers.data()) : -1;
}

int64_t LobbyState::Seated(LobbyGame game) const {
    return game == GamePoker ? Sum(Tiers, &TierDto::players) : Sum(BlackjackTiers, &BjTierDto::players);
}

int64_t LobbyState::PlayingNow(LobbyGame game) const {
    return Seated(game) + (game == GamePoker ? Sum(*Tournaments, &TournamentDto::waiting)
                                             : Sum(BjTournaments, &BjTournamentDto::waiting));
}

bool LobbyState::CatIsPokerTour() const {
    return Cat == LobbyCat::SitGo || Cat == LobbyCat::Spin || Cat == LobbyCat::Especiais;
}

LobbyCat CategoryOf(const TournamentDto& tournament) {
    // Tested first, so a spin that also has a bounty or rebuys still counts as a spin.
    if (tournament.spin) return LobbyCat::Spin;
    const bool special = tournament.bounty > 0 || tournament.rebuys > 0 || tournament.scheduleMinutes > 0;
    return special ? LobbyCat::Especiais : LobbyCat::SitGo;
}

LobbyCat CategoryOf(const BjTournamentDto& tournament) {
    return tournament.format == "eliminatorio" ? LobbyCat::BjElim : LobbyCat::BjTorneios;
}

}  // namespace Devaze::Game

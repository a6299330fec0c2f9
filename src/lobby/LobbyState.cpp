#include "lobby/LobbyState.h"

namespace Devaze::Game {

void LobbyState::RefreshTourView() {
    TourView.clear();
    for (const TournamentDto& tournament : *Tournaments) {
        if (CategoryOf(tournament) == Cat && tournament.stake == Stake) TourView.push_back(tournament);
    }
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
        if (tier.buyIn <= Chips && (!best || tier.buyIn > best->buyIn)) best = &tier;
    }
    return best;
}

int LobbyState::TierIndex(std::string_view id) const {
    const TierDto* tier = FindBy(Tiers, &TierDto::id, id);
    return tier ? static_cast<int>(tier - Tiers.data()) : -1;
}

std::optional<HallKind> LobbyState::CurrentHallKind() const {
    if (Cat == LobbyCat::Devaze) return HallKind::Devaze;
    if (Cat == LobbyCat::Omaha) return HallKind::Omaha;
    if (Cat == LobbyCat::BjMesas) return HallKind::Blackjack;
    if (Cat == LobbyCat::VpMaquinas) return HallKind::VideoPoker;
    return std::nullopt;
}

bool LobbyState::CatIsPokerTour() const {
    return Cat == LobbyCat::SitGo || Cat == LobbyCat::Spin || Cat == LobbyCat::Especiais;
}

LobbyCat CategoryOf(const TournamentDto& tournament) {
    if (tournament.spin) return LobbyCat::Spin;
    const bool special = tournament.bounty > 0 || tournament.rebuys > 0 || tournament.scheduleMinutes > 0;
    return special ? LobbyCat::Especiais : LobbyCat::SitGo;
}

LobbyCat CategoryOf(const BjTournamentDto& tournament) {
    return tournament.format == "eliminatorio" ? LobbyCat::BjElim : LobbyCat::BjTorneios;
}

}  // namespace Devaze::Game

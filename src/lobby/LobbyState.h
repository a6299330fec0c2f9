#pragma once

#include <memory>
#include <optional>

#include "net/records/ChallengeRecords.h"
#include "net/records/LobbyRecords.h"
#include "net/records/RewardRecords.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// The game pills, from the left.
enum LobbyGame { GamePoker, GameBlackjack, GameTruco, GameCoringa };
enum LobbySub { SubTorneios, SubModos, SubSocial };
enum class LobbyCat {
    Devaze,
    SitGo,
    Spin,
    Especiais,
    Omaha,
    Diario,
    Campanha,
    BjMesas,
    BjTorneios,
    BjElim,
    VpMaquinas
};
enum class HallKind { Devaze, Omaha, Blackjack, VideoPoker };

inline constexpr std::array<std::string_view, 4> StakeNames{"NORMAL", "ALTO", "VIP", "DIAMANTE"};

/// The hall that may stand in for a category's cards.
std::optional<HallKind> HallOf(LobbyCat category);

/// Where the player is in the lobby, and what the server last listed. The root writes it; the widgets read it.
struct LobbyState {
    /// The root's own wallet and poker stakes, which other folders read too.
    const int& Chips;
    const std::vector<TierDto>& Tiers;

    LobbyGame Game = GamePoker;
    /// An open category hides the sub-page it was opened from.
    std::optional<LobbySub> Sub;
    std::optional<LobbyCat> Cat;
    /// An index of `StakeNames`.
    int Stake = 0;

    // A fresh reply is a fresh object: the reminders tell by that when it arrived. The list is never null.
    std::shared_ptr<const std::vector<TournamentDto>> Tournaments = std::make_shared<std::vector<TournamentDto>>();
    std::shared_ptr<const FreerollDto> Freeroll;
    std::shared_ptr<const WheelDto> WheelData;
    /// On the frame clock.
    double FreerollLoadedAt = 0;
    double WheelLoadedAt = 0;

    std::vector<BjTierDto> BlackjackTiers;
    std::vector<BjTournamentDto> BjTournaments;
    std::optional<DailyChallengeDto> Daily;
    std::optional<CampaignDto> Campaign;

    /// The tournaments of the open category, cheapest first.
    std::vector<TournamentDto> TourView;
    std::vector<BjTournamentDto> BjView;

    /// Brings the two views in line with the category, the stake and the lists.
    void RefreshTourView();
    /// The first of the dearest stakes that the wallet pays for, or null. It points into `Tiers`.
    const TierDto* BestAffordable() const;
    /// The index of that stake in `Tiers`, or -1.
    int TierIndex(std::string_view id) const;
    std::optional<HallKind> CurrentHallKind() const { return Cat ? HallOf(*Cat) : std::nullopt; }
    /// The players at the cash tables of poker or of blackjack; and with them those who wait for its tournaments.
    int64_t Seated(LobbyGame game) const;
    int64_t PlayingNow(LobbyGame game) const;

    bool AtTop() const { return !Cat && !Sub; }
    /// Sit & Go, Spin or the specials are open.
    bool CatIsPokerTour() const;
    bool CatIsBjTour() const { return Cat == LobbyCat::BjTorneios || Cat == LobbyCat::BjElim; }
    bool CatIsTour() const { return CatIsPokerTour() || CatIsBjTour(); }
};

/// The one category that lists a tournament.
LobbyCat CategoryOf(const TournamentDto& tournament);
LobbyCat CategoryOf(const BjTournamentDto& tournament);

}  // namespace Devaze::Game

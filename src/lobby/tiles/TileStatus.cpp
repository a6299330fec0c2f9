/*
 * Writes the live lines and dots of the tiles from a LobbyState, keeping no state of its own.
 * UpdateLobbyTiles hands each tile's data to a helper, which picks one status by priority and, for
 * tiles with a dot, passes a signature to SetTileDot. That signature must stay the same while the
 * news does, or a dot already tapped away would come back. Data that has not arrived shows as a
 * loading text or a neutral one. The social tiles take a simpler path, driven by flags alone.
 */
#include <fmt/core.h>

#include "lobby/News.h"
#include "lobby/StakeTexts.h"
#include "lobby/tiles/LobbyTiles.h"
#include "platform/core/Clock.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

/// Counts local days from 1 on 2020-01-01: the signature of news that comes back every day.
int DayNumber() {
    constexpr int64_t kDayMs = 86'400'000;
    const DateTime now = Clock::Local();
    // Both dates are taken at midnight, so the time of day drops out and the division is exact:
    // 2021-01-01 gives 366 + 1 = 367. Starting from 1 keeps the first day apart from 0, which
    // means no news.
    return static_cast<int>((DateTime{now.year, now.month, now.day}.ToMs() - DateTime{2020, 1, 1}.ToMs()) / kDayMs) + 1;
}

void ShowLoading(const LobbyTile& tile) {
    tile.status->SetText("Carregando...").SetColor(Lux::Muted);
}

// Cash tables

void ShowHoldem(const HeroTile& tile, const LobbyState& lobby) {
    // Null when there is no tier to recommend. With no tiers loaded the line doesn't matter,
    // because HeroTile::Show replaces it.
    const TierDto* pick = lobby.BestAffordable();
    const std::string line =
        pick ? "Recomendada: " + pick->name + " · blinds " + BlindsText(pick->smallBlind, pick->bigBlind)
             : "Faltam fichas para sentar";
    tile.Show(Count(lobby.Tiers), lobby.Seated(GamePoker), line);
    tile.seats.SetSeats(lobby.Seated(GamePoker), 1);
}

void ShowBlackjack(const HeroTile& tile, const LobbyState& lobby) {
    constexpr int64_t kSeats = 5;
    // Zero stands for no minimum found yet, so the first tier always sets it: minimums of 10, 5
    // and 25 end at 5. With no tiers both stay 0, and HeroTile::Show drops the line.
    int lowest = 0;
    int highest = 0;
    for (const BjTierDto& tier : lobby.BlackjackTiers) {
        if (lowest == 0 || tier.minBet < lowest) lowest = tier.minBet;
        highest = std::max(highest, tier.maxBet);
    }
    tile.Show(Count(lobby.BlackjackTiers), lobby.Seated(GameBlackjack),
              "Apostas de " + PageStyle::Compact(lowest) + " a " + PageStyle::Compact(highest));
    // The total covers the whole game, so it is capped at the seats of the one table drawn: 12
    // players fill 5 seats.
    tile.seats.SetSeats(std::min(lobby.Seated(GameBlackjack), kSeats), 4);
}

// Tournaments

struct TourStats {
    int formats = 0;
    int64_t waiting = 0;
    int64_t tickets = 0;
    int multiplier = 0;

    /// The tickets as a part of a dot's signature, which is stored in 32 bits.
    int TicketSignature() const { return static_cast<int>(std::clamp<int64_t>(tickets, 0, 1'000'000)); }
};

/// Of one category, or without one of all the poker tournaments. Each format is listed once per stake.
TourStats PokerStats(const LobbyState& lobby, std::optional<LobbyCat> category) {
    TourStats stats;
    // The list itself must exist, as the pointer isn't checked. An empty list leaves all counts at
    // zero, which ShowStats treats as still loading.
    for (const TournamentDto& tournament : *lobby.Tournaments) {
        if (category && CategoryOf(tournament) != category) continue;
        // Only the entry at stake 0 counts as a format: four formats at three stakes are 12
        // entries but 4 formats. The players waiting and the tickets are summed over all the
        // entries.
        if (tournament.stake == 0) ++stats.formats;
        stats.waiting += tournament.waiting;
        stats.tickets += Collection::Tickets(tournament.id);
        stats.multiplier = std::max(stats.multiplier, tournament.maxMultiplier);
    }
    return stats;
}

// One status wins, in this order: tickets, players waiting, number of formats. With 2 tickets and
// 7 waiting it says "Ingresso ×2". No formats at all means that the list has not come yet.
void ShowStats(const LobbyTile& tile, const TourStats& stats, std::string_view one, std::string_view many) {
    if (stats.tickets > 0) {
        SetStatus(tile.status, fmt::format("Ingresso ×{}", stats.tickets), true);
    } else if (stats.waiting > 0) {
        SetStatus(tile.status, fmt::format("{} na sala", stats.waiting), true);
    } else if (stats.formats > 0) {
        SetStatus(tile.status, PageStyle::Counted(stats.formats, one, many), false);
    } else {
        ShowLoading(tile);
    }
}

void SetTourTile(LobbyTile& tile, const LobbyState& lobby, LobbyCat category) {
    const TourStats stats = PokerStats(lobby, category);
    ShowStats(tile, stats, "formato", "formatos");
    // The key contains the category's numeric value, so renumbering LobbyCat would detach the
    // signatures already stored from their tiles. The ticket count is the signature, so the dot
    // returns when that count changes.
    tile.SetTileDot(fmt::format("tour{}", static_cast<int>(category)), stats.TicketSignature());
    if (category != LobbyCat::Spin) return;
    tile.desc->SetText(stats.multiplier > 0 ? fmt::format("Prêmio até {}x", stats.multiplier)
                                            : "Prêmio sorteado ao começar");
}

// Counts every entry as a tournament, without the stake filter of PokerStats. The tickets stay 0,
// so ShowStats starts from the players waiting, and no dot is set.
void SetBjTourTile(const LobbyTile& tile, const LobbyState& lobby, LobbyCat category) {
    TourStats stats;
    for (const BjTournamentDto& tournament : lobby.BjTournaments) {
        if (CategoryOf(tournament) != category) continue;
        ++stats.formats;
        stats.waiting += tournament.waiting;
    }
    ShowStats(tile, stats, "torneio", "torneios");
}

void ShowFreeroll(LobbyTile& tile, const LobbyState& lobby) {
    const FreerollDto* freeroll = lobby.Freeroll.get();
    const bool available = freeroll && freeroll->available;
    // Both cases share a branch because available is false while the data is missing: that gives
    // "..." without the highlight.
    if (!freeroll || available) {
        SetStatus(tile.status, available ? kAvailableNow : "...", available);
    } else {
        // The wait was measured when the freeroll was loaded, so the time passed since then goes
        // along with it.
        const std::string wait = WaitText(freeroll->nextInMs, Clock::Now() - lobby.FreerollLoadedAt);
        SetStatus(tile.status, freeroll->usedToday ? wait : kPlayAHand, false);
    }
    // The day number changes at local midnight, so a tap hides the dot for today only.
    tile.SetTileDot("freeroll", available ? DayNumber() : 0);
}

void ShowTournamentsEntry(LobbyTile& tile, const LobbyState& lobby) {
    const TourStats stats = PokerStats(lobby, std::nullopt);
    const bool freeroll = lobby.Freeroll && lobby.Freeroll->available;
    if (freeroll) {
        SetStatus(tile.status, "Freeroll disponível!", true);
    } else {
        ShowStats(tile, stats, "formatos", "formatos");
    }
    // Packs both kinds of news into one number: day 2000 with 3 tickets gives 200003, and without
    // a freeroll just 3. A tap therefore hides the dot until the day or the tickets change.
    tile.SetTileDot("torneios", (freeroll ? 100 * DayNumber() : 0) + stats.TicketSignature());
}

// Special modes

/// Null until there is one to tell of.
const DailyChallengeDto* DailyOf(const LobbyState& lobby) {
    // An empty status counts as no data. The pointer leads into lobby, so it is good only as long
    // as that state is.
    return lobby.Daily && !lobby.Daily->status.empty() ? &*lobby.Daily : nullptr;
}

const CampaignDto* CampaignOf(const LobbyState& lobby) {
    return lobby.Campaign && !lobby.Campaign->bosses.empty() ? &*lobby.Campaign : nullptr;
}

void ShowStars(const LobbyTile& tile, const CampaignDto& campaign, std::string_view prefix) {
    SetStatus(tile.status, fmt::format("{}{}/{} estrelas", prefix, campaign.totalStars, campaign.maxStars),
              campaign.totalStars > 0);
}

void ShowDaily(LobbyTile& tile, const DailyChallengeDto* daily) {
    if (!daily) {
        ShowLoading(tile);
    } else if (daily->available) {
        // Both cases can be played now; "voltar" marks a challenge already begun.
        SetStatus(tile.status, daily->status == "voltar" ? "Em andamento" : "Disponível!", true);
    } else {
        SetStatus(tile.status, "Já jogou · " + PageStyle::Countdown(static_cast<double>(daily->nextInMs) / 1000),
                  false);
    }
    tile.SetTileDot("diario", daily && daily->available ? DayNumber() : 0);
}

std::string CampaignGoal(const CampaignDto* campaign) {
    if (campaign) {
        // Names the first boss open to fight. If there is none, or it has no name, the line
        // depends on whether all are beaten. CampaignOf turns an empty list into null, so 0 won
        // out of 0 can't pass for a finished campaign.
        const BossDto* next = FindBy(campaign->bosses, &BossDto::status, "liberado");
        if (next && !next->nome.empty()) return "Próximo: " + next->nome;
        const auto won = std::ranges::count(campaign->bosses, "vencido", &BossDto::status);
        if (won == Count(campaign->bosses)) return "Todos os chefes vencidos!";
    }
    return "Derrote os 10 chefes";
}

void ShowCampaign(const LobbyTile& tile, const CampaignDto* campaign) {
    tile.desc->SetText(CampaignGoal(campaign));
    campaign ? ShowStars(tile, *campaign, "") : ShowLoading(tile);
}

// The daily challenge comes before the campaign's stars, and a fixed text stands in when neither
// is there.
void ShowModesEntry(LobbyTile& tile, const DailyChallengeDto* daily, const CampaignDto* campaign) {
    const bool available = daily && daily->available;
    if (available) {
        SetStatus(tile.status, "Desafio do dia disponível!", true);
    } else if (campaign) {
        ShowStars(tile, *campaign, "Campanha · ");
    } else {
        SetStatus(tile.status, "3 modos", false);
    }
    // Has a key of its own, apart from "diario", so opening this tile doesn't clear the dot of the
    // challenge inside.
    tile.SetTileDot("modos", available ? DayNumber() : 0);
}

}  // namespace

// Dereferences the tile pointers unchecked, which the constructor's builders have set. The entry
// tiles and the tiles behind them are fed from the same state in one call, so they agree with each
// other.
void LobbyTiles::UpdateLobbyTiles(const LobbyState& lobby) const {
    ShowHoldem(_tHold, lobby);
    ShowTournamentsEntry(*_tTorneios, lobby);
    SetTourTile(*_tSitGo, lobby, LobbyCat::SitGo);
    SetTourTile(*_tSpin, lobby, LobbyCat::Spin);
    SetTourTile(*_tEspeciais, lobby, LobbyCat::Especiais);
    ShowFreeroll(*_tFreeroll, lobby);

    ShowModesEntry(*_tModos, DailyOf(lobby), CampaignOf(lobby));
    ShowDaily(*_tDiario, DailyOf(lobby));
    ShowCampaign(*_tCampanha, CampaignOf(lobby));

    ShowBlackjack(_tBjMesas, lobby);
    SetBjTourTile(*_tBjTorneios, lobby, LobbyCat::BjTorneios);
    SetBjTourTile(*_tBjElim, lobby, LobbyCat::BjElim);
}

// Sets the dots directly instead of through SetTileDot, so no signature is stored and a tap leaves
// them lit. They go out at the next call whose news is empty.
void LobbyTiles::UpdateSocialDots(const SocialNews& news) const {
    const auto show = [](const LobbyTile& tile, bool hasNews, std::string_view text) {
        // Without news this restores the default text, which an earlier call may have replaced.
        SetStatus(tile.status, hasNews ? text : kOpenTile, hasNews);
        tile.dot->SetActive(hasNews);
    };
    show(*_sMissions, news.missionsReady > 0,
         PageStyle::Counted(news.missionsReady, "pronta para resgatar", "prontas para resgatar"));
    show(*_sAchievements, news.newAchievements, "Novas conquistas!");
    show(*_sAlbum, news.albumNew, "Novidades na coleção!");
}

}  // namespace Devaze::Game

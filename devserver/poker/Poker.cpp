/*
 * Builds the lobby's lists and picks the table that a player is sent to. The lists join the fixed
 * rules of PokerCatalog with live counts from the tables in Host.Matches. QuickJoin sorts a
 * request into preset, cash, freeroll or tournament; apart from the freeroll, these end in
 * JoinCash or JoinTournament, which look for a fitting table and open one only when there is none.
 * Both hand back the table's id and seat nobody themselves. Refusals leave as exceptions, not as
 * fields of the reply.
 */
#include "devserver/poker/Poker.h"

#include "devserver/player/Profiles.h"
#include "devserver/poker/modes/Freeroll.h"
#include "devserver/poker/tables/TournamentTable.h"

namespace Devaze::DevServer {
namespace {

using PokerCatalog::Preset;

// Spin is tested first, so it wins over the other traits. Of the catalogue, "bounty", "recompra"
// and "pontual" come out as "especial", and "duelo" as "sitgo".
std::string GroupOf(const TournamentRules& rules) {
    if (rules.Spin) return "spin";
    return rules.Bounty > 0 || rules.Rebuys > 0 || rules.ScheduleMinutes > 0 ? "especial" : "sitgo";
}

// 100 hands and 200'000 chips give "Vença 100 mãos e tenha 200 mil fichas". The chips are cut to
// whole thousands, and a preset that asks for no hands gets no text, whatever chips it asks for.
std::string UnlockText(const Preset& preset) {
    if (preset.HandsToWin == 0) return "";
    const std::string hands = "Vença " + std::to_string(preset.HandsToWin) + " mãos";
    return preset.ChipsToHave == 0 ? hands
                                   : hands + " e tenha " + std::to_string(preset.ChipsToHave / 1000) + " mil fichas";
}

}  // namespace

Poker::Poker(Server& server) : Feature(server) {
    Serve("list_tables", &Poker::List);
    Serve("quick_join", &Poker::QuickJoin);
    Serve("omaha_tables",
          [this](Account&) { return OmahaListDto{TierRows<OmahaTierDto>(PokerCatalog::OmahaTiers())}; });
    Serve("omaha_join", [this](Account& caller, const OmahaJoinRequestDto& request) {
        // An unknown tier throws in OmahaTier before any table is looked for or opened.
        return OmahaJoinDto{JoinCash(caller, PokerCatalog::OmahaTier(request.tier)).matchId, request.tier};
    });
}

TierListDto Poker::List(Account& caller) {
    TierListDto list{.tiers = TierRows<TierDto>(PokerCatalog::Tiers())};
    for (const TournamentRules& rules : PokerCatalog::Tournaments()) list.tournaments.push_back(TournamentRow(rules));
    for (const Preset& preset : PokerCatalog::Presets()) list.campos.push_back(PresetRow(caller, preset));
    // Raised last, so that listeners find the poker lists already filled.
    Listing.Raise(list);
    return list;
}

template <class Row>
std::vector<Row> Poker::TierRows(const std::vector<CashRules>& tiers) const {
    std::vector<Row> rows;
    for (const CashRules& tier : tiers) {
        // The reference holds while the players are summed, because `rows` does not grow again
        // until the next tier. Row must take these five values in this order.
        Row& row =
            rows.emplace_back(Row{tier.TierId, tier.Name, tier.Blinds.smallBlind, tier.Blinds.bigBlind, tier.BuyIn});
        for (const CashTable* table : Host.Matches.All<CashTable>()) {
            // A table opened for a preset keeps the id of its tier and so counts here; one with a
            // code is left out.
            if (table->Rules().TierId == tier.TierId && table->Info.Code.empty()) row.players += table->PeopleCount();
        }
    }
    return rows;
}

TournamentDto Poker::TournamentRow(const TournamentRules& rules) const {
    TournamentDto row{.id = rules.Id,
                      .name = rules.Name,
                      .group = GroupOf(rules),
                      .stake = rules.Stake,
                      .seats = rules.Seats,
                      .entryFee = rules.EntryFee,
                      .startStack = rules.StartStack,
                      .levelSeconds = rules.LevelSeconds(),
                      .speed = rules.Turbo ? "TURBO" : "",
                      .bounty = rules.Bounty,
                      .scheduleMinutes = rules.ScheduleMinutes,
                      .nextStartInMs = rules.MsToNextStart(Host.NowMs()),
                      .registrationOpen = rules.IsOpen(Host.NowMs()),
                      .rebuys = rules.Rebuys,
                      .addon = rules.Rebuys > 0,
                      .prizes = rules.Prizes(rules.PrizePool()),
                      .spin = rules.Spin,
                      .maxMultiplier = rules.Spin ? TournamentRules::kMaxSpinMultiplier : 0};
    for (const TournamentTable* table : Host.Matches.All<TournamentTable>()) {
        // The id carries the ending of its stake, so "turbo" and "turbo_alto" are counted apart.
        if (table->Rules().Id == rules.Id) row.waiting += table->WaitingCount();
    }
    return row;
}

CampoDto Poker::PresetRow(const Account& caller, const Preset& preset) {
    CampoDto row{.id = preset.Id,
                 .name = preset.Name,
                 .description = preset.Description,
                 .tierId = preset.TierId,
                 .tournamentId = preset.TournamentId,
                 .felt = preset.Felt,
                 .chipStyle = preset.ChipStyle,
                 .seats = preset.Seats,
                 .unlocked = IsUnlocked(caller, preset),
                 .unlockText = UnlockText(preset)};
    // An empty tournament id marks a cash preset. Whichever id is used has to exist in the
    // catalogue: the lookup throws otherwise, and the whole reply of List would fail with it.
    if (preset.TournamentId.empty()) {
        const CashRules& tier = PokerCatalog::Tier(preset.TierId);
        row.kind = "cash";
        row.smallBlind = tier.Blinds.smallBlind;
        row.bigBlind = tier.Blinds.bigBlind;
        row.buyIn = tier.BuyIn;
        row.botLevel = PokerCatalog::NameOf(tier.Level);
    } else {
        const TournamentRules& tournament = PokerCatalog::Tournament(preset.TournamentId);
        row.kind = "tournament";
        row.buyIn = tournament.EntryFee;
        row.botLevel = PokerCatalog::NameOf(tournament.Level);
        row.blindsRise = true;
    }
    return row;
}

bool Poker::IsUnlocked(const Account& caller, const Preset& preset) {
    // Hands won only grow, but the chips are the current balance, so a preset can lock again after
    // losses. The hands are those in the profile's statistics, which count Hold'em and Omaha.
    return Host.Get<Profiles>().Stats(caller).handsWon >= preset.HandsToWin && caller.chips >= preset.ChipsToHave;
}

QuickJoinDto Poker::QuickJoin(Account& caller, const JoinRequest& request) {
    // The order decides when a request fills several fields: the preset wins over the tournament,
    // and that over the tier.
    if (!request.campo.empty()) return JoinPreset(caller, PokerCatalog::PresetNamed(request.campo));
    if (request.tournament.empty()) return JoinCash(caller, PokerCatalog::Tier(request.tier));
    // Has to come before the last line, whose lookup knows only the ids of Tournaments().
    if (request.tournament == Freeroll::kId) return Host.Get<Freeroll>().Join(caller);
    return JoinTournament(caller, PokerCatalog::Tournament(request.tournament));
}

QuickJoinDto Poker::JoinPreset(const Account& caller, const Preset& preset) {
    // List merely shows the lock; here it is enforced, since a request can name any preset.
    if (!IsUnlocked(caller, preset)) throw Refusal("campo bloqueado: " + UnlockText(preset), 403);
    // Leads to the same tables as the plain tournament: the preset's own name and seats apply to
    // cash only.
    if (!preset.TournamentId.empty()) return JoinTournament(caller, PokerCatalog::Tournament(preset.TournamentId));
    // A copy, so the shared catalogue entry stays unchanged. The new name is also what keeps the
    // preset's tables apart from those of the tier in JoinCash.
    CashRules rules = PokerCatalog::Tier(preset.TierId);
    rules.Name = preset.Name;
    rules.Seats = preset.Seats;
    return JoinCash(caller, rules);
}

QuickJoinDto Poker::JoinCash(const Account& caller, const CashRules& rules) {
    const CashTable* chosen = nullptr;
    for (const CashTable* table : Host.Matches.All<CashTable>()) {
        if (table->Info.Name != rules.Name || !table->Info.Code.empty()) continue;
        // A table where the caller already sits replaces an earlier choice, which is why the loop
        // does not stop at the first one with room. If the first table has a free seat and the
        // caller sits at the third, the third is chosen.
        if (table->HasPlayer(caller.id) || (!chosen && table->HasRoom() && !Host.Bots.Deserted(*table))) chosen = table;
    }
    return {chosen ? chosen->Id : Host.Matches.Open<CashTable>(rules).Id, rules.TierId};
}

QuickJoinDto Poker::JoinTournament(const Account& caller, const TournamentRules& rules) {
    // Comes before the check of the hours: a table that is found is returned even when
    // registration is closed, and only opening a new one needs it open.
    if (const TournamentTable* table = TournamentTable::FindFor(Host, caller, rules.Id)) return {table->Id};
    if (!rules.IsOpen(Host.NowMs())) throw Refusal("as inscrições ainda não abriram", 409);
    return {Host.Matches.Open<TournamentTable>(rules).Id};
}

}  // namespace Devaze::DevServer

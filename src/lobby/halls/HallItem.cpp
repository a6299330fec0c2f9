/*
 * Describes the tables and machines of a hall in one common form, so that the hall code needn't
 * know the different tier types. `HallItems` picks the list for the kind of hall and converts each
 * entry through the matching `GetHallItem`. The wallet is compared with the price during
 * conversion, so the items are a snapshot and must be made again when the chips change.
 */
#include "lobby/halls/HallItem.h"

#include <fmt/core.h>

#include "lobby/StakeTexts.h"
#include "platform/core/Text.h"

namespace Devaze::Game {
namespace {

using PageStyle::Chips;
using PageStyle::Compact;

constexpr std::array VpDenoms{10, 50, 100, 500};
constexpr int VpMaxCoins = 5;
constexpr int kBlackjackSeats = 5;

// Amounts below 100,000 are written by `Chips`, so 99,999 keeps its digits, and larger ones are
// shortened by `Compact`.
std::string HallNum(int64_t amount) {
    return amount < 100'000 ? Chips(amount) : Compact(amount);
}

/// A Hold'em or an Omaha table.
template <class Tier>
HallItem GetHallItem(const Tier& tier, int64_t chips) {
    // Having exactly the buy-in is enough. Short of it, the plaque trades the blinds for the
    // missing amount: with 1,500 chips and a buy-in of 2,000, 500 are missing.
    const bool can = chips >= tier.buyIn;
    const std::string blinds = BlindsText(tier.smallBlind, tier.bigBlind);
    const std::string buyIn = "BUY-IN " + Compact(tier.buyIn);
    return {.id = tier.id,
            .name = Text::Upper(tier.name),
            .line = can ? "BLINDS " + blinds + "  ·  " + buyIn : buyIn + "  ·  FALTAM " + Compact(tier.buyIn - chips),
            .playSub = tier.name + "  ·  blinds " + blinds,
            .seats = tier.players <= 0 ? "MESA LIVRE" : fmt::format("{} JOGANDO", tier.players),
            .can = can,
            .busy = tier.players > 0,
            .need = tier.buyIn};
}

// Not a template, so overload resolution prefers it to the one above for blackjack tiers, which
// have a minimum bet in place of a buy-in.
HallItem GetHallItem(const BjTierDto& tier, int64_t chips) {
    const bool can = chips >= tier.minBet;
    // The seat text is clamped, so a count of 7 reads "5/5", while `busy` goes by the raw count.
    return {.id = tier.id,
            .name = Text::Upper(tier.name),
            .line = can ? "Aposta " + HallNum(tier.minBet) + " – " + HallNum(tier.maxBet)
                        : "Aposta mín. " + HallNum(tier.minBet) + "  ·  faltam " + HallNum(tier.minBet - chips),
            .playSub = tier.name + "  ·  aposta " + Compact(tier.minBet) + " – " + Compact(tier.maxBet),
            .seats = fmt::format("{}/{}", std::clamp(tier.players, 0, kBlackjackSeats), kBlackjackSeats),
            .can = can,
            .busy = tier.players > 0,
            .need = tier.minBet};
}

/// A video-poker machine.
HallItem GetHallItem(int coin, int64_t chips) {
    // One coin is enough to play, even though the line goes up to five: a coin of 100 shows bets
    // from 100 to 500. `seats` and `busy` keep their defaults, as a machine has no seat badge.
    const bool can = chips >= coin;
    return {.id = std::to_string(coin),
            .name = fmt::format("MOEDA {}", coin),
            .line = can ? "Aposta " + HallNum(coin) + " – " + HallNum(VpMaxCoins * coin)
                        : "Faltam " + HallNum(coin - chips) + " fichas",
            .playSub = fmt::format("Moeda {}  ·  aposta {} – {}", coin, Chips(coin), Chips(VpMaxCoins * coin)),
            .can = can,
            .need = coin};
}

}  // namespace

std::vector<HallItem> HallItems(HallKind kind, const LobbyState& lobby, const std::vector<OmahaTierDto>& omahaTiers) {
    // Keeps the order of the entries, because halls use the same index for an item, its table and
    // the selection.
    const auto itemsOf = [&](const auto& entries) {
        std::vector<HallItem> items;
        items.reserve(entries.size());
        for (const auto& entry : entries) items.push_back(GetHallItem(entry, lobby.Chips));
        return items;
    };
    switch (kind) {
        case HallKind::Devaze: return itemsOf(lobby.Tiers);
        case HallKind::Omaha: return itemsOf(omahaTiers);
        case HallKind::Blackjack: return itemsOf(lobby.BlackjackTiers);
        case HallKind::VideoPoker: return itemsOf(VpDenoms);
    }
    // Reached only by a value that matches none of the cases.
    return {};
}

}  // namespace Devaze::Game

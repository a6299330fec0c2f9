#pragma once

#include <span>
#include <string_view>

namespace Devaze::DevServer {

/// Something a player can own once. Its id is the one the app's painters know it by.
struct Item {
    std::string_view Kind;  ///< "frame", "cardback", "felt", "avatar" or "title"
    std::string_view Id;
    std::string_view Name;
    /// Where it is earned: "free" or "premium" (the pass), "shop", "album", "season", "weekly", "streak", "campaign",
    /// "referral" or "achievement". The feature of that track grants it.
    std::string_view Track;
    int Level = 0;  ///< of the pass; the friends to bring; the days in a row; the boss to beat; the place
    int Price = 0;  ///< in the shop
};

std::span<const Item> AllItems();
/// Null when there is none.
const Item* FindItem(std::string_view kind, std::string_view id);
/// The item of that kind which that level of a track earns, or null.
const Item* FindReward(std::string_view kind, std::string_view track, int level);

/// A ticket pays for one entry into the tournament that has its id.
struct TicketKind {
    std::string_view Id;
    std::string_view Name;
};

inline constexpr TicketKind kTicketKinds[] = {{"bronze", "Ingresso Bronze"}, {"prata", "Ingresso Prata"}};

}  // namespace Devaze::DevServer

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/core/Accounts.h"
#include "net/records/RankingRecords.h"

namespace Devaze::DevServer {

/// Players by score. Of two with the same score, whoever reached it first stands higher.
class Leaderboard {
public:
    void Add(const Account& player, int score, int64_t reachedMs);

    /// At most that many rows, as that player sees them.
    std::vector<RankEntryDto> Top(int count, const std::string& viewerId = {}) const;
    /// The player's own row.
    std::optional<RankEntryDto> Own(const std::string& userId) const;

private:
    struct Row {
        RankEntryDto entry;
        int64_t reachedMs = 0;
    };

    RankEntryDto EntryAt(int index, const std::string& viewerId) const;

    std::vector<Row> _rows;  ///< best first
};

}  // namespace Devaze::DevServer

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "net/records/ProgressRecords.h"

namespace Devaze::DevServer {

/// The sticker album. Stickers come from feats at the public tables (Feats.h) and in the challenges.
class Album final : public Feature {
public:
    explicit Album(Server& server);

    /// Adds a copy, and announces the first. A sticker that no page has is an `Error`.
    void Give(const Account& player, const std::string& stickerId);
    AlbumDto View(Account& player);

private:
    struct Copies {
        int count = 0;
        int64_t firstAt = 0;
        BOOST_DESCRIBE_CLASS(Copies, (), (count, firstAt), (), ())
    };
    struct Collected {
        std::map<std::string, Copies> stickers;
        std::vector<int> claimedPages;
        bool claimedAlbum = false;
        BOOST_DESCRIBE_CLASS(Collected, (), (stickers, claimedPages, claimedAlbum), (), ())
    };
    struct ClaimRequest {
        int page = 0;
        bool album = false;
        BOOST_DESCRIBE_CLASS(ClaimRequest, (), (page, album), (), ())
    };

    void GiveAll(const Account& player, const std::vector<std::string>& stickerIds);
    AlbumClaimDto Claim(Account& caller, const ClaimRequest& request);
    AlbumClaimDto Pay(Account& player, const AlbumRewardDto& reward);

    PerAccount<Collected> _collected{Host, "album"};
};

}  // namespace Devaze::DevServer

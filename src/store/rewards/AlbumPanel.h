#pragma once

#include "platform/core/Coalescer.h"
#include "root/TabStrip.h"
#include "store/StoreRoot.h"
#include "store/StoreStyle.h"
#include "store/rewards/StickerCell.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// The sticker album: up to four pages of six stickers, with a reward for each page and one for the whole.
class AlbumPanel : public OverlayOf<StoreRoot> {
public:
    explicit AlbumPanel(StoreRoot& app);

    /// Fetches the album again if it is open.
    void Reload();

private:
    void OnOpen() override;
    Task<> Load();
    Task<> LoadOnce();
    void Forget();

    void SetPage(int page);
    void Build();
    void BuildTabs() const;
    void BuildPage(const AlbumPageDto& page) const;
    void ClearPage() const;

    Task<> ClaimPage();
    Task<> ClaimAlbum();
    /// `what` opens the toast of a granted claim.
    void Finish(const std::optional<AlbumClaimDto>& reply, std::string_view what);

    Ref<Label> _summary;
    Ref<Button> _claimAlbum;
    TabStrip _tabs;
    Ref<Label> _pageInfo;
    ProgressBar _bar;
    Ref<Label> _reward;
    Ref<Button> _claimPage;
    std::vector<StickerCell> _cells;

    std::optional<AlbumDto> _data;
    /// Kept between openings.
    int _page = 0;
    bool _busy = false;
    Coalescer _loads;
    Subscription _accountWatch = App.AccountReset.Subscribe([this] { Forget(); });
};

}  // namespace Devaze::Game

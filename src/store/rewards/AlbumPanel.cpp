/*
 * Shows the sticker album one page at a time, with tabs to choose the page and one set of cells
 * that the pages share. Build redraws everything from _data and _page, and it is where a finished
 * load, a tap on a tab and a claim meet. A claim whose reply brings no pages loads the album again
 * instead. An account reset drops the data and the chosen page and gives the tabs their neutral
 * names back.
 */
#include "store/rewards/AlbumPanel.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "store/rewards/RewardTexts.h"
#include "ui/Formats.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/Fitted.h"

namespace Devaze::Game {
namespace {

// The length of this list is also the number of tabs, which BuildTabs and Forget loop over. The
// names stand until an album is drawn.
const std::vector<std::string> kBlankTabs{"Página 1", "Página 2", "Página 3", "Página 4"};
constexpr int kCells = 6;

/// Of a page, or of the whole album.
bool CanClaim(const auto& part) {
    return part.complete && !part.claimed;
}

/// "título Colecionador + moldura + 500 fichas".
std::string RewardParts(const AlbumRewardDto& reward) {
    std::vector<std::string> parts;
    if (!reward.titleName.empty()) parts.push_back("título " + reward.titleName);
    if (!reward.frame.empty()) parts.emplace_back("moldura");
    if (reward.chips > 0) parts.push_back(PageStyle::Chips(reward.chips) + " fichas");
    return Text::Join(parts, " + ");
}

std::string RewardText(const AlbumRewardDto& reward) {
    const std::string parts = RewardParts(reward);
    // Without any part the whole line stays empty, so the label never shows the word "Prêmio"
    // alone.
    return parts.empty() ? "" : "Prêmio: " + parts;
}

}  // namespace

AlbumPanel::AlbumPanel(StoreRoot& app) : OverlayOf(app, "AlbumPanel", "ÁLBUM DE FIGURINHAS", Lux::GoldLight) {
    _summary = App.T(Stage, "Summary", 30, Align::Left, kWhite.WithAlpha(0.8f), FontStyle::Bold);
    Place(Fitted(_summary, 16, 30), {80, 112, 1240, 60});
    _claimAlbum = Place(App.Btn(Stage, "RESGATAR ÁLBUM", kAmber, 32), {1360, 108, 480, 66});
    _claimAlbum->OnClick([this] { ClaimAlbum(); });

    _tabs = TabStrip(App, Stage, kBlankTabs, {.first{80, 184, 430, 64}, .step = 442, .fontSize = 28},
                     [this](int page) { SetPage(page); });
    for (int i = 0; i < Count(kBlankTabs); ++i) Fitted(_tabs[i].Caption(), 14, 28);

    _pageInfo = Place(App.T(Stage, "PageInfo", 32, Align::Left, kWhite, FontStyle::Bold), {80, 262, 760, 40});
    _bar = ProgressBar(App, Stage, {80, 312, 760, 16});
    _reward = App.T(Stage, "Reward", 26, Align::Right, Lux::Mint, FontStyle::Bold);
    Place(Fitted(_reward, 15, 26), {870, 254, 480, 76});
    _claimPage = Place(App.Btn(Stage, "RESGATAR PÁGINA", kGreen, 30), {1380, 258, 460, 70});
    _claimPage->OnClick([this] { ClaimPage(); });

    for (int i = 0; i < kCells; ++i) _cells.emplace_back(App, Stage, i);
    // The tabs, buttons and cells were added to the stage after the close button and would
    // otherwise lie above it.
    CloseButton->BringToFront();
}

void AlbumPanel::OnOpen() {
    _summary->SetText(RewardTexts::kLoading);
    _claimAlbum->Hide();
    ClearPage();
    Load();
}

void AlbumPanel::Reload() {
    if (IsOpen()) Load();
}

Task<> AlbumPanel::Load() {
    // Opening the panel and Reload both come through here, so _loads sees each request for the
    // album.
    return _loads.Run([this] { return LoadOnce(); });
}

Task<> AlbumPanel::LoadOnce() {
    const ServerCall call = App.BeginCall();
    if (!call) co_return;
    const auto album = co_await call.Ask(call->GetAlbumAsync(), "Falha ao carregar o álbum: ");
    if (!album) {
        _summary->SetText(RewardTexts::kLoadFailed);
        co_return;
    }
    _data = *album;
    // The panel may have been closed while the request ran. The data is kept, but the album still
    // counts as new, since the player hasn't seen it.
    if (!IsOpen()) co_return;
    Collection::SetAlbumNew(false);
    // The album just fetched may have fewer pages than the one before, so a page past its end
    // falls back to the first.
    if (_page >= Count(_data->pages)) _page = 0;
    Build();
}

void AlbumPanel::Forget() {
    _loads.Forget();
    _data.reset();
    _page = 0;
    _tabs.Light(_page);
    // The tabs keep their text between openings. Without this, the page names of the last account
    // would stand there until the next load, and tabs hidden for a short album would stay hidden.
    for (int i = 0; i < Count(kBlankTabs); ++i) _tabs[i].SetText(kBlankTabs[i]).Show();
}

void AlbumPanel::SetPage(int page) {
    // Kept even when there is no data yet and Build returns at once, so the load that follows
    // opens on this page.
    _page = page;
    Build();
}

void AlbumPanel::Build() {
    if (!_data) return;
    const AlbumInfoDto& album = _data->album;
    // Continues the words "Álbum completo" in the summary: " resgatado!" once claimed, or else a
    // colon and the parts of the prize, as in "Álbum completo: moldura + 500 fichas".
    const std::string prize = album.claimed ? " resgatado!" : ": " + RewardParts(album.reward);
    _summary->SetText(fmt::format("{} de {} figurinhas  ·  Álbum completo{}", _data->owned, _data->total, prize));
    _claimAlbum->SetActive(CanClaim(album));

    BuildTabs();
    // BuildPage fills only as many cells as the page has stickers. Going from a page of six to one
    // of four would leave the last two cells of the old page in view.
    ClearPage();
    if (const AlbumPageDto* page = ItemAt(_data->pages, _page)) BuildPage(*page);
}

void AlbumPanel::BuildTabs() const {
    _tabs.Light(_page);
    for (int i = 0; i < Count(kBlankTabs); ++i) {
        const AlbumPageDto* page = ItemAt(_data->pages, i);
        _tabs[i].SetActive(page != nullptr);
        if (!page) continue;
        // Claimed is tested first, because a page that is both complete and claimed needs the
        // check and not the call to claim.
        const char* mark = page->claimed ? "  ✓" : page->complete ? "  !" : "";
        _tabs[i].SetText(fmt::format("{} · {}{}", i + 1, page->name, mark));
        // The open page keeps the look that Light gave it; its prize has a button of its own below
        // the tabs.
        if (i != _page && CanClaim(*page)) Lux::Recolor(_tabs[i], kGreen);
    }
}

void AlbumPanel::BuildPage(const AlbumPageDto& page) const {
    const int count = Count(page.stickers);
    // Counts different stickers and not copies: counts of 3, 1 and 0 make 2 owned.
    const auto owned = std::ranges::count_if(page.stickers, [](const StickerDto& each) { return each.count > 0; });
    _pageInfo->SetText(fmt::format("{}  ·  {} de {}", page.name, owned, count));
    _bar.Show(static_cast<double>(owned) / std::max(count, 1), 0, Lux::Gold);
    _reward->SetText(page.claimed ? "Prêmio já resgatado" : RewardText(page.reward));
    _reward->SetColor(page.claimed ? Lux::Muted : Lux::Mint);
    _claimPage->SetActive(CanClaim(page));
    // Stickers past the sixth have no cell, though they still count in the line and the bar above.
    for (int i = 0; i < std::min(count, kCells); ++i) _cells[i].Show(page.stickers[i]);
}

void AlbumPanel::ClearPage() const {
    _pageInfo->SetText("");
    _bar.Show(0, 0, Lux::Gold);
    _reward->SetText("");
    _claimPage->Hide();
    for (const StickerCell& cell : _cells) cell.Hide();
}

Task<> AlbumPanel::ClaimPage() {
    const AlbumPageDto* page = _data ? ItemAt(_data->pages, _page) : nullptr;
    if (!page) co_return;
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    // Pages are numbered from one for the server, so without an index the third tab, where _page
    // is 2, sends 3. This is read before the wait, because a load or an account reset may replace
    // _data meanwhile and leave the pointer dangling.
    const int number = page->index > 0 ? page->index : _page + 1;
    const auto reply = co_await call.Ask(call->ClaimAlbumPageAsync(number), "Falha ao resgatar a página do álbum: ");
    Finish(reply, "Página resgatada");
}

Task<> AlbumPanel::ClaimAlbum() {
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->ClaimAlbumAllAsync(), "Falha ao resgatar o álbum: ");
    Finish(reply, "Álbum completo");
}

// Both claims end here. A granted page with 500 chips and a title reads "Página resgatada! +500
// fichas e o título Colecionador".
void AlbumPanel::Finish(const std::optional<AlbumClaimDto>& reply, std::string_view what) {
    if (!reply) return App.ShowToast(RewardTexts::kClaimFailed);

    if (reply->ok) {
        const AlbumRewardDto& reward = reply->granted;
        const std::string title = reward.titleName.empty() ? "" : " e o título " + reward.titleName;
        App.AddChips(reward.chips);
        App.ShowToast(fmt::format("{}! +{} fichas{}", what, PageStyle::Chips(reward.chips), title));
        PlayFanfare();
        App.ExtrasChanged();
    } else {
        App.ShowToast(Text::Or(reply->error, RewardTexts::kClaimRefused));
    }

    // Holds for refusals as well as grants: without pages in the reply there is nothing to draw,
    // so an open panel fetches the album afresh.
    if (reply->album.pages.empty()) return Reload();
    _data = reply->album;
    Build();
}

}  // namespace Devaze::Game

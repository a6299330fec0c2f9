#include "devserver/rewards/Album.h"

#include <algorithm>

#include "devserver/player/Items.h"
#include "devserver/poker/Poker.h"
#include "devserver/rewards/Feats.h"
#include "net/records/MessageRecords.h"

namespace Devaze::DevServer {
namespace {

constexpr int kNewStickerNotice = 104;

const std::vector<AlbumPageDto> kPages{
    {.index = 1,
     .name = "Grandes mãos",
     .reward{.chips = 25'000},
     .stickers{{"flush", "Flush", "comum"},
               {"wheel", "Sequência do ás ao cinco", "incomum"},
               {"full_house", "Full house", "incomum"},
               {"quadra", "Quadra", "rara"},
               {"straight_flush", "Straight flush", "epica"},
               {"royal_flush", "Royal flush", "lendaria"}}},
    {.index = 2,
     .name = "Histórias de mesa",
     .reward{.chips = 10'000},
     .stickers{{"aces", "Vitória com par de ases", "comum"},
               {"bluff", "Blefe no river", "comum"},
               {"win_72", "Vitória com 7-2", "incomum"},
               {"big_pot", "Pote de 100 blinds", "incomum"},
               {"omaha_full", "Full house no Omaha", "rara"},
               {"cooler", "Derrota com mão enorme", "epica"}}},
    {.index = 3,
     .name = "Pelo salão",
     .reward{.chips = 15'000},
     .stickers{{"bj_natural", "Blackjack de primeira", "comum"},
               {"daily_win", "Lucro no desafio diário", "comum"},
               {"boss_win", "Chefe derrotado", "incomum"},
               {"sng_win", "Campeão de torneio", "rara"},
               {"freeroll_top3", "Pódio no freeroll", "rara"},
               {"spin_x10", "Dez vezes a entrada", "lendaria"}}},
};

const AlbumRewardDto kAlbumReward{"colecionador", "Colecionador", 100'000, "album_ouro"};

}  // namespace

Album::Album(Server& server) : Feature(server) {
    Serve("get_album", &Album::View);
    Serve("claim_album", &Album::Claim);
    Hear(Host.Get<Poker>().HandRecorded, [this](Account& player, const HandRecordDto& hand) {
        const Match* table = Host.Matches.Find(hand.table);
        if (!table || table->Info.Code.empty()) GiveAll(player, Feats::OfPokerHand(hand));
    });
    Hear(Host.HandFinished, [this](Account& player, const Outcome& round) { GiveAll(player, Feats::OfRound(round)); });
    Hear(Host.MatchFinished, [this](Account& player, const Outcome& match) { GiveAll(player, Feats::OfMatch(match)); });
}

void Album::GiveAll(const Account& player, const std::vector<std::string>& stickerIds) {
    for (const std::string& id : stickerIds) Give(player, id);
}

void Album::Give(const Account& player, const std::string& stickerId) {
    for (const AlbumPageDto& page : kPages) {
        const StickerDto* sticker = FindBy(page.stickers, &StickerDto::id, stickerId);
        if (!sticker) continue;
        Copies& copies = _collected[player].stickers[stickerId];
        if (++copies.count > 1) return;
        copies.firstAt = Host.NowMs();
        return Notify(player.id, kNewStickerNotice, NoticeDto{sticker->id, sticker->name, page.index});
    }
    throw Error("The album has no sticker " + stickerId);
}

AlbumDto Album::View(Account& player) {
    const Collected& collected = _collected[player];
    AlbumDto view{.pages = kPages};
    for (AlbumPageDto& page : view.pages) {
        int owned = 0;
        for (StickerDto& sticker : page.stickers) {
            const auto copies = collected.stickers.find(sticker.id);
            if (copies == collected.stickers.end()) continue;
            sticker.count = copies->second.count;
            sticker.firstAt = copies->second.firstAt;
            ++owned;
        }
        page.complete = owned == Count(page.stickers);
        page.claimed = std::ranges::count(collected.claimedPages, page.index) > 0;
        view.owned += owned;
        view.total += Count(page.stickers);
    }
    view.album = {.complete = view.owned == view.total, .claimed = collected.claimedAlbum, .reward = kAlbumReward};
    return view;
}

AlbumClaimDto Album::Claim(Account& caller, const ClaimRequest& request) {
    const AlbumDto view = View(caller);
    const AlbumPageDto* page = FindBy(view.pages, &AlbumPageDto::index, request.page);
    if (!request.album && !page) return {.error = "Esta página não existe.", .album = view};

    const AlbumInfoDto part = request.album ? view.album : AlbumInfoDto{page->complete, page->claimed, page->reward};
    if (part.claimed) return {.error = "Este prêmio já foi resgatado.", .album = view};
    if (!part.complete) return {.error = "Ainda faltam figurinhas.", .album = view};

    if (request.album) {
        _collected[caller].claimedAlbum = true;
    } else {
        _collected[caller].claimedPages.push_back(page->index);
    }
    return Pay(caller, part.reward);
}

AlbumClaimDto Album::Pay(Account& player, const AlbumRewardDto& reward) {
    player.Credit(reward.chips);
    if (!reward.title.empty()) Host.Get<Items>().Grant(player, "title", reward.title);
    if (!reward.frame.empty()) Host.Get<Items>().Grant(player, "frame", reward.frame);
    return {.ok = true, .granted = reward, .album = View(player)};
}

}  // namespace Devaze::DevServer

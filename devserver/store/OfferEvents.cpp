/*
 * Works out the special offer of the moment from a stored round and the store's packs. There is no
 * timer: while `Running` is set, the first call to `Current` after a round has ended begins the
 * next one.
 */
#include "devserver/store/OfferEvents.h"

#include "devserver/core/Calendar.h"
#include "devserver/web/WebDocuments.h"

namespace Devaze::DevServer {
namespace {

constexpr int kEventDays = 3;

const std::vector<SpecialOfferData> kEvents{
    {.key = "raio",
     .name = "Turbo",
     .banner = "Oferta relâmpago",
     .symbol = "raio",
     .packageId = "maleta",
     .percent = 50},
    {.key = "festa",
     .name = "Festa",
     .banner = "Festa das fichas",
     .symbol = "fichas",
     .palette = {"#4A1A7A", "#1C0838", "#1E9E5A", "#FFD75E"},
     .packageId = "saco",
     .percent = 100},
};

}  // namespace

OfferEvents::OfferEvents(Server& server) : Feature(server) {
    Serve("get_special_offer", [this](Account&) { return SpecialOfferDto{Current(), Host.NowMs()}; });
}

SpecialOfferData OfferEvents::Current() {
    if (!Running) return {};
    // The day of the start counts as the first: a round begun during day 100 ends when day 103
    // starts. A fresh record ends at 0, so the first call begins round 1.
    if (const int64_t now = Host.NowMs(); now >= _round->endsAt) {
        *_round = {_round->number + 1, now, Calendar::StartOfDay(Calendar::Day(now) + kEventDays)};
    }

    // Rounds count from 1 and the list from 0, so rounds 1, 2 and 3 use entries 0, 1 and 0.
    SpecialOfferData offer = kEvents.at((_round->number - 1) % Count(kEvents));
    const StorePackDto* pack = FindBy(Host.Get<WebDocuments>().Store.packages, &StorePackDto::id, offer.packageId);
    if (!pack) return {};

    offer.id = offer.key + "-" + std::to_string(_round->number);
    offer.packageName = pack->name;
    offer.baseChips = pack->chips;
    // Divides first, so only full hundreds earn a bonus: 1,250 chips at 50 percent give 12 × 50 =
    // 600.
    offer.bonusChips = pack->chips / 100 * offer.percent;
    offer.totalChips = offer.baseChips + offer.bonusChips;
    offer.startsAt = _round->startsAt;
    offer.endsAt = _round->endsAt;
    return offer;
}

}  // namespace Devaze::DevServer

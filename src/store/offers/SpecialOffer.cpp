/*
 * Holds the server's current offer and brings it to the player in two ways: on entry buttons whose
 * countdown Tick renews, and in a panel opened by a tap or automatically. RefreshOferta fetches
 * when needed and then tries the automatic opening. Both ways of opening check the pause, then
 * look up the pack in the store, and measure the time left once more before the panel shows.
 * Server time is the device clock plus the skew taken from the last reply.
 */
#include "store/offers/SpecialOffer.h"

#include <fmt/core.h>

#include "platform/core/Prefs.h"
#include "store/StoreStyle.h"
#include "store/offers/SpecialOfferPanel.h"
#include "store/shop/AppStoreIap.h"
#include "ui/Formats.h"
#include "ui/art/EventArt.h"

namespace Devaze::Game {
namespace {

constexpr double OfertaCacheSeconds = 300;
constexpr Color kOfferRed{0.84f, 0.12f, 0.17f};

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kDayStartsAtMs = 10'800'000;  // 03:00 UTC
/// A later server time could overflow as the clock runs on.
constexpr int64_t kLatestServerMs = INT64_MAX / 2;

}  // namespace

double SpecialOffer::SecondsLeft(const SpecialOfferData& offer) const {
    // Both times become doubles before the subtraction, so an extreme end time cannot overflow the
    // integer.
    return (static_cast<double>(offer.endsAt) - static_cast<double>(NowServerMs())) / 1000;
}

std::string SpecialOffer::OfertaSeenKey(const SpecialOfferData& offer) const {
    // The day number changes at 03:00 UTC: 26 hours after the epoch, 93,600,000 - 10,800,000 =
    // 82,800,000 ms still gives day 0, and an hour later it is day 1. Each offer thus gets a new
    // key every day.
    return fmt::format("oferta_vista_{}_{}", offer.key, std::max<int64_t>(0, NowServerMs() - kDayStartsAtMs) / kDayMs);
}

Task<> SpecialOffer::RefreshOferta() {
    if (!_app.Client()) co_return;
    if (HasEnded() || Clock::Real() - _ofertaFetchedAt > OfertaCacheSeconds) co_await FetchOferta();
    MaybeAutoOpenOferta();
}

Task<> SpecialOffer::FetchOferta() {
    const ServerCall call = _app.BeginCall(_ofertaBusy);
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->GetSpecialOfferAsync(), "Oferta especial: servidor sem resposta (", ")");
    // Set after a failure too, so a silent server is left alone for the cache time unless the held
    // offer has ended. A failure also keeps the held offer.
    _ofertaFetchedAt = Clock::Real();
    if (reply) {
        // Must come before HasEnded below, which relies on the skew. A server at 1,005,000 and a
        // device at 1,000,000 give 5000; a server time below 1 counts as absent and leaves the
        // device clock as it is.
        _ofertaSkewMs = reply->now >= 1 ? std::min(reply->now, kLatestServerMs) - Clock::UtcMs() : 0;
        _ofertaAtiva = reply->offer;
        if (reply->offer.id.empty() || HasEnded()) _ofertaAtiva.reset();
    }
    RefreshOfertaButtons();
}

void SpecialOffer::Tick() {
    if (!_ofertaAtiva || !_everySecond.Due()) return;
    if (HasEnded()) {
        RefreshOferta();
    } else {
        UpdateOfertaTexts();
    }
}

void SpecialOffer::AddOfertaButton(Node& parent, Rect area, bool wide) {
    Button& button = Place(_app.Btn(parent, wide ? "OFERTA ESPECIAL" : "OFERTA", kOfferRed, wide ? 34 : 30), area);
    button.Caption().Span({0, 0.46f}, Anchor::TopRight);
    Label& sub = _app.T(button, "Sub", wide ? 26 : 21, Align::Center, kWhite);
    sub.Span(Anchor::BottomLeft, Anchor::Right, {.left = 6, .bottom = 6, .right = 6});
    sub.SetBestFit(12, sub.FontSize());
    // Hidden until RefreshOfertaButtons finds an offer to show. The handler keeps this object's
    // address, so the object must outlive its buttons.
    button.OnClick([this] { OpenOferta(); }).Hide();
    _ofertaBtns.push_back({button, sub, wide});
}

void SpecialOffer::RefreshOfertaButtons() {
    const bool show = _ofertaAtiva && (!_app.StoreUrl().empty() || AppStoreIap::Enabled);
    for (const OfertaBtn& entry : _ofertaBtns) {
        entry.button->SetActive(show);
        if (show) Lux::Recolor(entry.button, EventArt::Hex(_ofertaAtiva->palette.ribbon, kOfferRed));
    }
    if (show) UpdateOfertaTexts();
}

void SpecialOffer::UpdateOfertaTexts() {
    const SpecialOfferData& offer = *_ofertaAtiva;
    const std::string countdown = PageStyle::Countdown(SecondsLeft(offer));
    for (const OfertaBtn& entry : _ofertaBtns) {
        entry.sub->SetText(entry.wide ? fmt::format("{}: {} com +{}% de fichas  ·  termina em {}", offer.name,
                                                    offer.packageName, offer.percent, countdown)
                                      : offer.name + "  " + countdown);
    }
}

Task<> SpecialOffer::MaybeAutoOpenOferta() {
    if (!_ofertaAtiva) co_return;
    // A copy, because a fetch may replace or drop the held offer during the waits below.
    const SpecialOfferData offer = *_ofertaAtiva;
    const auto isDue = [&] { return _app.OfertaPodeAbrir() && Prefs().GetInt(OfertaSeenKey(offer)) != 1; };
    if (!isDue()) co_return;
    const ServerCall call = _app.BeginCall(_ofertaAutoBusy);
    if (!call) co_return;

    if (co_await OfertaPausaAsync() != Pause::None || !isDue()) co_return;
    const auto pack = co_await OfertaPackAsync(offer);
    // The player may have started a pause, or changed accounts, while the store answered.
    if (!pack || co_await OfertaPausaAsync() != Pause::None || !isDue()) co_return;

    // Recorded only once all checks have passed, so a failed one leaves today's automatic opening
    // unused.
    Prefs().SetInt(OfertaSeenKey(offer), 1);
    Prefs().Save();
    AbrirOferta(offer, *pack);
}

Task<> SpecialOffer::OpenOferta() {
    const ServerCall call = _app.BeginCall();
    if (!call || !_ofertaAtiva) co_return;
    if (HasEnded()) {
        _app.ShowToast("Esta oferta terminou");
        RefreshOferta();
        co_return;
    }

    const SpecialOfferData offer = *_ofertaAtiva;
    const Pause pause = co_await OfertaPausaAsync();
    // An unconfirmed pause blocks the offer just as a real one does; only the message differs.
    if (pause == Pause::Unknown) co_return _app.ShowToast(kAccountUnconfirmed);
    if (pause == Pause::Paused) {
        co_return _app.ShowToast("Ofertas e compras ficam bloqueadas durante a sua pausa voluntária");
    }

    const auto pack = co_await OfertaPackAsync(offer);
    if (call.AccountChanged()) co_return;
    pack ? AbrirOferta(offer, *pack) : _app.ShowToast("A loja não está disponível agora");
}

void SpecialOffer::AbrirOferta(const SpecialOfferData& offer, const StorePackDto& pack) {
    // The waits before this may have outlasted the offer, in which case nothing opens.
    if (const double seconds = SecondsLeft(offer); seconds > 0) _app.OfertaPanel().Show(offer, pack, seconds);
}

Task<SpecialOffer::Pause> SpecialOffer::OfertaPausaAsync() {
    const auto pausedUntil = co_await _pause.PausedUntil();
    if (!pausedUntil) co_return Pause::Unknown;
    // An end of 0 lies in the past, so it needs no case of its own.
    co_return NowServerMs() < *pausedUntil ? Pause::Paused : Pause::None;
}

// The offer is taken by value so that it lives in the coroutine across the wait for the store.
Task<std::optional<StorePackDto>> SpecialOffer::OfertaPackAsync(SpecialOfferData offer) {
    const std::string address = _app.StoreUrl();
    if (address.empty()) co_return std::nullopt;
    if (!_store.IsFresh()) {
        const auto failure = co_await _store.Fetch(address);
        // A failed fetch is only logged: if the cache still holds a configuration, the search
        // below uses it.
        if (failure) Log::Warning("Oferta especial: loja fora do ar (" + *failure + ")");
    }
    if (!_store.Held()) co_return std::nullopt;

    for (const StorePackDto& pack : _store.Held()->packages) {
        if (pack.id == offer.packageId || pack.id == offer.productId) co_return pack;
    }
    co_return std::nullopt;
}

}  // namespace Devaze::Game

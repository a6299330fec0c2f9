#pragma once

#include "root/Polling.h"
#include "store/StoreRoot.h"
#include "store/offers/PauseCheck.h"

namespace Devaze::Game {

/// Follows the server's special offer: counts it down on its buttons, and opens its panel on a tap and, once a day,
/// by itself. Its times are on the server's clock, since the device's may be wrong.
class SpecialOffer {
public:
    SpecialOffer(StoreRoot& app, StoreConfigCache& store) : _app(app), _store(store), _pause(app) {}

    void AddOfertaButton(Node& parent, Rect area, bool wide);
    /// Fetches the offer when the last answer is old or its offer has ended; then opens it if it is due.
    Task<> RefreshOferta();
    void Tick();
    void ForgetPause() { _pause.Forget(); }

private:
    enum class Pause { None, Paused, Unknown };

    struct OfertaBtn {
        Ref<Button> button;
        Ref<Label> sub;
        bool wide = false;
    };

    int64_t NowServerMs() const { return Clock::UtcMs() + _ofertaSkewMs; }
    double SecondsLeft(const SpecialOfferData& offer) const;
    bool HasEnded() const { return _ofertaAtiva && SecondsLeft(*_ofertaAtiva) <= 0; }
    std::string OfertaSeenKey(const SpecialOfferData& offer) const;

    Task<> FetchOferta();
    void RefreshOfertaButtons();
    void UpdateOfertaTexts();

    Task<> MaybeAutoOpenOferta();
    Task<> OpenOferta();
    void AbrirOferta(const SpecialOfferData& offer, const StorePackDto& pack);
    Task<Pause> OfertaPausaAsync();
    Task<std::optional<StorePackDto>> OfertaPackAsync(SpecialOfferData offer);

    StoreRoot& _app;
    StoreConfigCache& _store;
    PauseCheck _pause;

    std::optional<SpecialOfferData> _ofertaAtiva;
    /// The server's clock less the device's.
    int64_t _ofertaSkewMs = 0;
    /// On the real-time clock.
    double _ofertaFetchedAt = -9999;
    bool _ofertaBusy = false;
    bool _ofertaAutoBusy = false;

    std::vector<OfertaBtn> _ofertaBtns;
    Poller _everySecond{1};
};

}  // namespace Devaze::Game

#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// The special offer in its event's colours: what its pack brings now, and how long that lasts.
class SpecialOfferPanel : public OverlayOf<StoreRoot> {
public:
    explicit SpecialOfferPanel(StoreRoot& app);

    void Show(const SpecialOfferData& offer, const StorePackDto& pack, double remainingSeconds);
    void Tick() override;

private:
    void OnOpen() override { _info->Hide(); }

    Label& AddText(Node& parent, std::string_view name, int size, Color color) const;
    void BuildCountdown();
    void BuildDeal();
    void BuildRibbonAndCorner();
    void BuildRules();

    void ApplyTheme(const SpecialOfferData& offer);
    void BuildArt(const SpecialOfferData& offer, Color accent);
    void FillDeal(const SpecialOfferData& offer);
    void UpdateDigits(int totalSeconds);

    Ref<Image> _panel;
    Ref<Node> _art;
    std::vector<Ref<Image>> _artChips;
    Ref<Image> _ribbon;
    Ref<Label> _ribbonText;
    Ref<Label> _eventName;
    /// The labels that take the theme's accent colour.
    std::vector<Ref<Label>> _accented;
    /// Names the theme whose pictures are shown; they are painted only when it changes.
    std::string _themeKey;

    Ref<Label> _old;
    Ref<Image> _strike;
    Ref<Label> _amount;
    Ref<Image> _pillImg;
    Ref<Label> _bonusPill;
    Ref<Label> _extras;
    Ref<Label> _firstNote;
    Ref<Button> _buy;
    Ref<Label> _footer;
    Ref<Image> _info;
    Ref<Label> _infoText;
    std::vector<Ref<Label>> _digit;

    StorePackDto _pack;
    /// On the real-time clock.
    double _endsAtTime = 0;
    /// What the digits show.
    int _lastSeconds = -1;
};

}  // namespace Devaze::Game

#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// The gift for a player who has been away: a ticket, experience and chips, on three cards.
class WelcomeBackPanel : public OverlayOf<StoreRoot> {
public:
    explicit WelcomeBackPanel(StoreRoot& app);

    void Show(const WelcomeBackDto& gift);
    void Tick() override;

private:
    struct Prize {
        Ref<Image> card;
        Ref<Image> icon;
        Ref<Label> text;
    };

    Prize BuildPrize(int index) const;
    void BuildXpIcon() const;

    void OnOpen() override;
    Task<> Claim();

    Ref<Label> _days;
    std::array<Prize, 3> _cards;
    Ref<Button> _claim;

    WelcomeBackDto _data;
    bool _busy = false;
    /// On the unscaled clock.
    double _openedAt = 0;
    Subscription _accountWatch = App.AccountReset.Subscribe([this] { _data = {}; });
};

}  // namespace Devaze::Game

#pragma once

#include "root/TabStrip.h"
#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

class FriendsPage;
class PrivateTablePage;

/// Friends on one tab and private tables on the other. The tab chosen last stays chosen.
class FriendsPanel : public OverlayOf<SocialRoot> {
public:
    explicit FriendsPanel(SocialRoot& app);
    ~FriendsPanel() override;

    void Tick() override;

private:
    void OnOpen() override;
    void SetTab(int tab);

    bool _busy = false;  ///< one operation at a time, on either tab
    TabStrip _tabs;
    std::unique_ptr<FriendsPage> _friendsPage;
    std::unique_ptr<PrivateTablePage> _privatePage;
    Subscription _accountReset;
};

}  // namespace Devaze::Game

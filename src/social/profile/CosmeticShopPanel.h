#pragma once

#include "root/TabStrip.h"
#include "root/TapAgain.h"
#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"
#include "ui/kit/ScrollList.h"

namespace Devaze::Game {

/// Sells felts, card backs and frames for chips, and equips those that the player owns.
class CosmeticShopPanel : public OverlayOf<SocialRoot> {
public:
    explicit CosmeticShopPanel(SocialRoot& app);

    void Tick() override;

private:
    static bool IsEquipped(const CosmeticDto& item);
    /// Without the word for its kind.
    static std::string CleanName(std::string_view name);

    void OnOpen() override;
    void ShowLoading();
    Task<> Load();
    void SetTab(int index);
    void Select(std::optional<std::string> id);
    void OnAction();
    /// Shows the action as busy until the request has ended.
    Task<> Follow(Task<> request);
    Task<> Buy(CosmeticDto item);
    Task<> Equip(CosmeticDto item);

    // CosmeticShopView.cpp
    void BuildWidgets();
    std::vector<CosmeticDto> ItemsOfTab() const;
    std::optional<CosmeticDto> Selected() const;
    void BuildTab();
    void BuildRow(const CosmeticDto& item, float y);
    void ShowSelected();
    void RefreshAction();

    TabStrip _tabs;
    Ref<Label> _balance;
    Ref<Label> _status;
    ScrollList _list;
    /// What the preview card holds while an item is selected.
    Ref<Node> _preview;
    Ref<Image> _prevMain;
    Ref<Image> _prevAvatar;
    Ref<Label> _itemName;
    Ref<Label> _itemInfo;
    Ref<Button> _action;

    std::optional<CosmeticShopDto> _data;
    int _tab = 0;
    /// The id of an item of the open tab.
    std::optional<std::string> _selected;
    TapAgain _purchase;
    bool _busy = false;
    Subscription _accountReset;
};

}  // namespace Devaze::Game

#pragma once

#include "root/TabStrip.h"
#include "social/SocialRoot.h"

namespace Devaze::Platform {
class InputField;
}

namespace Devaze::Game {

class ItemShelf;

/// The menu's Perfil tab: name and avatar, level, statistics, and the items to wear. The root talks to the server.
class ProfilePage {
public:
    ProfilePage(SocialRoot& app, Node& stage);
    ~ProfilePage();

    /// Discards a name or an avatar that was not saved.
    void Show(const ProfileDto& profile, const std::string& userId);
    /// Redraws the avatar and all that comes from `Collection`. A hidden page puts that off until it shows.
    void ShowItems();
    void SetMessage(std::string_view text, bool error);
    void SetAchievementsDot(bool on) { _achDot->SetActive(on); }

    Ref<Node> Root;

private:
    static constexpr float XpBarW = 640;

    // ProfileLayout.cpp
    void BuildIdentity();
    void BuildLevel();
    void BuildItems();
    void BuildStats();
    void BuildLinks();

    void Forget();
    void ShowStats(const ProfileDto& profile);
    void SetCategory(int index);
    void OnSlot(std::string_view kind, const ItemViewDto& item);
    void Select(int avatar);

    SocialRoot& _app;
    Ref<Image> _big;
    Ref<Image> _bigRing;
    Ref<InputField> _name;
    Ref<Label> _message;
    Ref<Label> _level;
    Ref<Label> _xpText;
    Ref<Node> _xpFill;
    Ref<Label> _titleText;
    Ref<Label> _ticketText;

    TabStrip _tabs;
    std::vector<std::unique_ptr<ItemShelf>> _shelves;
    Ref<Label> _info;
    std::array<Ref<Label>, 6> _statValues;
    Ref<Image> _achDot;
    Ref<Image> _albumDot;

    std::string _userId;
    /// The avatar chosen on the page, saved or not.
    int _selected = 0;
    int _category = 0;
    bool _itemsStale = true;
    Subscriptions _subscriptions;
};

}  // namespace Devaze::Game

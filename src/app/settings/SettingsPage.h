#pragma once

#include "app/AppRoot.h"
#include "app/settings/SettingRows.h"
#include "root/TapAgain.h"

namespace Devaze::Game {

/// The menu's last tab: the account, the server, sound and table options, and the ways to the other settings.
class SettingsPage {
public:
    /// Built hidden.
    SettingsPage(AppRoot& app, Node& stage);

    void Show(std::string_view server);
    /// Without information the card says that the account is being checked.
    void ShowAccount(const std::optional<PokerClient::AccountInfo>& info);
    /// Once a frame while the page shows.
    void Tick();

    Ref<Node> Root;

private:
    Image& AddCard(std::string_view name, Rect area, std::string_view heading, const SettingRows::Cell& cell);
    void BuildAccount();
    void BuildServer();
    void BuildChat();
    void BuildData();
    void BuildRows();
    void BuildShortcuts();
    void BuildAbout();

    std::string AccountStatus() const;
    void ShowMainButton();
    void OnAccountMain();
    void OnAccountOther();

    AppRoot& _app;
    SettingRows _rows;
    Ref<Label> _server;
    Ref<Label> _accountStatus;
    Ref<Button> _accountMain;
    Ref<Button> _accountOther;

    std::optional<PokerClient::AccountInfo> _info;
    TapAgain _logout;
};

}  // namespace Devaze::Game

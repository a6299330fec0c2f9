#pragma once

#include "app/RootPanel.h"

namespace Devaze::Game {

/// Says why there is no connection, and doubles as the server setting.
class ConnectPanel : public RootPanel {
public:
    ConnectPanel(AppRoot& app, std::function<void()> back);

    /// A locked build shows only the reason.
    void Show(const std::string& host, std::string_view reason, const std::vector<std::string>& diagnostics) const;

private:
    void OnConnectClicked() const;

    Ref<Label> _connectMessage;
    Ref<Label> _connectHint;
    Ref<InputField> _hostInput;
    Ref<Button> _hostConnectButton;
};

}  // namespace Devaze::Game

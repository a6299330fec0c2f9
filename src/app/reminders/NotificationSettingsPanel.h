#pragma once

#include "app/reminders/NotifyPrefs.h"
#include "app/settings/SettingRows.h"
#include "platform/core/Task.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// One switch for each kind of reminder, and the state of the permission to post them.
class NotificationSettingsPanel : public OverlayOf<> {
public:
    explicit NotificationSettingsPanel(UiKit& app);

private:
    void OnOpen() override;
    void Switch(NotifyKind kind, bool on);
    Task<> Ask();
    void RefreshPermission();

    SettingRows _rows;
    Ref<Label> _permission;
    Ref<Button> _ask;
};

}  // namespace Devaze::Game

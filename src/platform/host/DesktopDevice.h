#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/core/Prefs.h"
#include "platform/host/DesktopNotice.h"
#include "platform/host/Device.h"

namespace Devaze::Platform {

/// A Linux desktop. Its clipboard and its density need a window to be open.
class DesktopDevice final : public Device {
public:
    /// Notices are kept in `noticeFile`, and handed to `show` when the `Scheduler` polls and they are due. Those that
    /// fell due while no process ran are dropped.
    explicit DesktopDevice(const std::string& noticeFile,
                           std::function<void(const ScheduledNotice&)> show = ShowOnDesktop);

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

    void Schedule(ScheduledNotice notice) override;
    void CancelNotices() override;

private:
    void Browse(const std::string& url) override;

    void LoadNotices();
    void SaveNotices();
    void ShowDueNotice();

    PrefStore _noticeStore;
    std::function<void(const ScheduledNotice&)> _show;
    Subscription _polling;
};

}  // namespace Devaze::Platform

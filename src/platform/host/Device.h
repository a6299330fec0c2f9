#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Devaze::Platform {

struct DeviceFacts {
    std::string platform = "Linux";
    std::string model;
    std::string operatingSystem;
    float dpi = 0;  ///< 0 when unknown
    bool isMobile = false;
    /// The device can schedule notices of its own, to show while the app is away.
    bool localNotices = true;
    /// The command line, without the program's name.
    std::vector<std::string> arguments;
};

struct ScreenKeyboard {
    bool visible = false;
    float height = 0;  ///< pixels
    bool done = false;
};

struct NoticeChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct ScheduledNotice {
    std::string channel;
    std::string title;
    std::string text;
    int64_t atUtcMs = 0;
};

enum class Permission { NotAsked, Pending, Allowed, Refused };

/// The machine the app runs on. The base class keeps everything in memory, which is what a test wants; the host's
/// own overrides what reaches the desktop. The newest one alive is `Current`.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    static Device& Current();

    virtual std::string Clipboard() const { return _clipboard; }
    virtual void SetClipboard(const std::string& text) { _clipboard = text; }

    /// Opens an http or https address in the browser. Any other is refused with a warning.
    void OpenUrl(const std::string& url);
    virtual void Vibrate() {}

    virtual void RegisterChannel(const NoticeChannel& /*channel*/) {}
    virtual void Schedule(ScheduledNotice notice) { _notices.push_back(std::move(notice)); }
    virtual void CancelNotices() { _notices.clear(); }
    const std::vector<ScheduledNotice>& Notices() const { return _notices; }
    /// The answer shows in `NoticePermission`, which is `Pending` until it comes.
    virtual void RequestNoticePermission() { NoticePermission = Permission::Allowed; }

    DeviceFacts Facts;
    ScreenKeyboard Keyboard;
    Permission NoticePermission = Permission::Allowed;

protected:
    virtual void Browse(const std::string& /*url*/) {}

    std::vector<ScheduledNotice> _notices;

private:
    std::string _clipboard;
    Device* _previous;
};

}  // namespace Devaze::Platform

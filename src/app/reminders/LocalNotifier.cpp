/*
 * Keeps the device's scheduled reminders in step with the app's lifecycle. Reschedule takes the
 * state from the provider, lets NotifyPlanner::Plan turn it into notices and hands each to the
 * device. This and CancelAll run inside WithDevice, while the permission methods speak to the
 * device directly.
 */
#include "app/reminders/LocalNotifier.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/host/Frame.h"

namespace Devaze::Game {
namespace {

/// Before this level, posting notifications needs no permission.
constexpr int kFirstLevelThatAsks = 33;

void WithDevice(const std::function<void(Device&)>& action) {
    try {
        // An exception ends the whole action: if the third Schedule throws, the first two notices
        // stay and the later ones are not tried.
        action(Device::Current());
    } catch (const std::exception& failure) {
        Log::Warning(std::string("Notificações: ") + failure.what());
    }
}

int UtcOffsetMinutes(int64_t utcMs) {
    // Local wall time minus UTC at that moment, so daylight saving counts. Three hours behind UTC
    // gives -10,800,000 ms, or -180 minutes.
    const int64_t offsetMs = Clock::ToLocal(utcMs).ToMs() - DateTime::FromMs(utcMs).ToMs();
    return static_cast<int>(offsetMs / NotifyPlanner::Minute);
}

}  // namespace

LocalNotifier::LocalNotifier(Provider provider) : _provider(std::move(provider)) {
    // Registered before anything is scheduled, because each notice names this channel.
    WithDevice([](Device& device) {
        device.RegisterChannel({ChannelId, "Lembretes", "Bônus diário, roleta, freeroll e torneios"});
    });
    CancelAll();

    // The handlers capture this object, so it must stay at its address while they are subscribed.
    _lifecycle += Lifecycle::PauseChanged().Subscribe([this](bool paused) { paused ? Reschedule() : CancelAll(); });
    _lifecycle += Lifecycle::Quitting().Subscribe([this] { Reschedule(); });
}

void LocalNotifier::Reschedule() const {
    WithDevice([this](Device& device) {
        // Cancelled before the permission check: a pause followed by quitting does not double the
        // notices, and a withdrawn permission leaves none behind.
        device.CancelNotices();
        if (!HasPermission()) return;

        const int64_t now = Clock::UtcMs();
        for (const auto& notice : NotifyPlanner::Plan(_provider(), now, UtcOffsetMinutes(now), NotifyPrefs::Get)) {
            device.Schedule({ChannelId, notice.Title, notice.Text, notice.AtMs});
        }
    });
}

void LocalNotifier::CancelAll() {
    WithDevice(&Device::CancelNotices);
}

int LocalNotifier::AndroidApiLevel() {
    constexpr std::string_view kMark = "API-";
    std::string_view system = Device::Current().Facts.operatingSystem;
    const size_t mark = system.find(kMark);
    if (mark == std::string_view::npos) return kFirstLevelThatAsks;

    // "API-34 (x)" gives 34. Text without the mark or without a usable number counts as a level
    // that needs permission.
    system.remove_prefix(mark + kMark.size());
    const int level = Text::ParseInt(system.substr(0, system.find_first_not_of("0123456789"))).value_or(0);
    return level > 0 ? level : kFirstLevelThatAsks;
}

bool LocalNotifier::Supported() {
    return Device::Current().Facts.localNotices;
}

bool LocalNotifier::HasPermission() {
    return AndroidApiLevel() < kFirstLevelThatAsks || Device::Current().NoticePermission == Permission::Allowed;
}

Task<bool> LocalNotifier::RequestPermission() {
    if (HasPermission()) co_return true;

    // The answer comes later, so the loop yields frame by frame while it is pending.
    Device::Current().RequestNoticePermission();
    while (Device::Current().NoticePermission == Permission::Pending) co_await NextFrame();
    co_return HasPermission();
}

}  // namespace Devaze::Game

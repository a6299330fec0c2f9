#pragma once

#include "app/reminders/NotifyPlanner.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// Has the device remind the player of rewards while the app is away: it schedules the reminders on a pause and on
/// quitting, and cancels them on a return and when it is made. The device's failures are only logged.
class LocalNotifier {
public:
    static constexpr const char* ChannelId = "lembretes";

    using Provider = std::function<NotifyState()>;

    explicit LocalNotifier(Provider provider);

    /// From the device's description of its system; 33 when that names none.
    static int AndroidApiLevel();
    /// Whether the device can remind at all; without that the permission is never asked.
    static bool Supported();
    static bool HasPermission();
    /// Asks the player, unless it is granted already, and gives the answer.
    static Task<bool> RequestPermission();

private:
    void Reschedule() const;
    static void CancelAll();

    Provider _provider;
    Subscriptions _lifecycle;
};

}  // namespace Devaze::Game

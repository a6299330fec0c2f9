/*
 * Checks a desktop device on two counts: notices kept in a file survive the device that scheduled
 * them, and only web addresses are passed on for opening. Time is manual, so a due notice appears
 * only when the test advances the clock and runs the scheduler.
 */
#include "platform/host/DesktopDevice.h"

#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "support/ExpectedLog.h"
#include "support/TempFolder.h"
#include "support/ui/UiDriver.h"

namespace Devaze::Testing {
namespace {

using testing::ElementsAre;

TEST(DesktopDeviceTest, NoticesOutliveTheProcessAndShowOnceWhenDue) {
    ManualTime time;
    const TempFolder folder;
    std::vector<std::string> shown;
    std::optional<DesktopDevice> device;
    const auto restart = [&] {
        // Destroys the old device before building the new one on the same file.
        device.emplace(folder / "notices",
                       [&](const ScheduledNotice& notice) { shown.push_back(notice.title + notice.text); });
    };
    const auto pass = [&](double seconds) {
        time.Advance(seconds);
        Scheduler::RunDue();
        Scheduler::RunDue();
    };

    restart();
    for (const int seconds : {30, 10, 20, 40}) {
        device->Schedule({"lembretes", "Bônus\n", std::to_string(seconds), Clock::UtcMs() + seconds * 1000});
    }
    pass(10);
    EXPECT_THAT(shown, ElementsAre("Bônus\n10"));

    device.reset();
    pass(15);
    // The notice for second 20 fell due at 25 with no device alive, so it is dropped, while the
    // one for 30 still shows.
    restart();
    pass(5);
    EXPECT_THAT(shown, ElementsAre("Bônus\n10", "Bônus\n30"));

    device->CancelNotices();
    restart();
    pass(100);
    EXPECT_EQ(shown.size(), 2u);
}

TEST(DesktopDeviceTest, OnlyWebAddressesReachTheBrowser) {
    RecordingDevice device;
    ExpectWarning("Endereço recusado");
    // Only the last begins with a web scheme: capitals are accepted, and its shell characters
    // arrive unchanged.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:http://", "HTTPS://loja.example/a?b=$(c)"}) {
        device.OpenUrl(url);
    }
    EXPECT_THAT(device.OpenedUrls, ElementsAre("HTTPS://loja.example/a?b=$(c)"));
}

}  // namespace
}  // namespace Devaze::Testing

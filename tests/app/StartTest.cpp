#include <gmock/gmock.h>

#include "support/app/AppDriver.h"

namespace Devaze::Testing {
namespace {

TEST(StartTest, ARestartComesBackAsTheSameGuest) {
    AppDriver app;
    app.StartAsGuest();
    const std::string guest = app.App().UserId();
    EXPECT_TRUE(app.App().MenuVisible());
    app.AddPlayer("Bia");
    app.StartLinked();
    EXPECT_EQ(app.App().UserId(), guest);
    EXPECT_EQ(app.Player().email, AppDriver::kEmail);
}

}  // namespace
}  // namespace Devaze::Testing

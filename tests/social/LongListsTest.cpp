/*
 * Feeds the app's lists replies far larger than they may show and checks that the number of rows
 * built stays bounded. Each case replaces one procedure's reply, opens the matching screen and
 * counts the rows of the lists on it. A second test watches frame by frame as faces are painted
 * within a fixed budget.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/app/ProfileRoutes.h"
#include "ui/ShownRows.h"
#include "ui/art/PaintBudget.h"

namespace Devaze::Testing {
namespace {

using namespace People;
using testing::UnorderedElementsAreArray;

constexpr int kMost = ShownRows::kMost;

/// A JSON array of that many copies of the entry.
std::string Entries(int count, std::string_view entry = "{}") {
    // The comma goes before every entry but the first, so a count of zero gives a valid empty
    // array.
    std::string array = "[";
    for (int i = 0; i < count; ++i) array.append(i ? "," : "").append(entry);
    return array + "]";
}

struct LongListsTest : testing::Test, AppDriver {};

TEST_F(LongListsTest, AReplyFarBeyondAListsBoundBuildsOnlyTheBoundsRows) {
    const std::string many = Entries(100'000);
    // A list is cut at the limit in the reply or at kMost, whichever is smaller; a limit of
    // 1,000,000,000 therefore changes nothing. Headings count as rows: three groups of friends
    // give 3 + 50 + 30 + 20 = 103, and one group gives 1 + kMost.
    const struct {
        const char* list;
        const char* procedure;
        std::string reply;
        void (*open)(AppDriver&);
        std::vector<int> rows;  ///< of each list shown, headings included
    } cases[] = {
        {"friends and requests, at their limits",
         "get_friends",
         R"({"friends":)" + many + R"(,"incoming":)" + Entries(50'000) + R"(,"outgoing":)" + Entries(50'000) +
             R"(,"limits":{"friends":50,"incoming":30,"outgoing":20}})",
         OpenFriends,
         {3 + 50 + 30 + 20}},
        {"friends without limits", "get_friends", R"({"friends":)" + many + "}", OpenFriends, {1 + kMost}},
        {"friends under an absurd limit",
         "get_friends",
         R"({"friends":)" + many + R"(,"limits":{"friends":1000000000}})",
         OpenFriends,
         {1 + kMost}},
        {"blocked players", "list_blocked", R"({"ok":true,"players":)" + many + "}", OpenBlocked, {kMost}},
        {"club members at the club's limit, and the clubs",
         "get_clubs",
         R"({"mine":{"id":"reis","name":"Reis","max":20,"members":)" + Entries(50'000) + R"(},"top":)" +
             Entries(50'000) + "}",
         OpenClubs,
         {20, kMost}},
        {"hands at the history's limit",
         "get_hand_history",
         R"({"limit":30,"hands":)" + many + "}",
         Profile::OpenHands,
         {30}},
        {"sessions",
         "get_hand_history",
         R"({"stats":{"sessions":)" + many + "}}",
         [](AppDriver& app) {
             // Sessions are on a second tab, so opening the panel alone would count the rows of
             // the hands.
             Profile::OpenHands(app);
             app.Tap("SESSÕES");
         },
         {kMost}},
        {"cosmetics of a tab",
         "get_cosmetic_shop",
         R"({"items":)" + Entries(50'000, R"({"kind":"felt"})") + "}",
         Profile::OpenCosmeticShop,
         {kMost}},
    };
    StartAsGuest();
    for (const auto& [list, procedure, reply, open, rows] : cases) {
        Server.Controls.Replace(procedure, reply);
        open(*this);
        // A screen can show several lists, and the order in which they are found does not matter.
        EXPECT_THAT(ListRows(), UnorderedElementsAreArray(rows)) << list;
        Back();
    }
}

TEST_F(LongListsTest, FacesNeverSeenBeforeArePaintedAFewAFrameUntilEveryRowHasOne) {
    // Each friend has a different id, so no face can be reused from another row and all kMost have
    // to be painted.
    std::string friends = "[";
    for (int i = 0; i < kMost; ++i)
        friends += fmt::format(R"({}{{"userId":"stranger-{}","name":"A"}})", i ? "," : "", i);
    Server.Controls.Replace("get_friends", R"({"friends":)" + friends + "]}");
    StartAsGuest();

    OpenFriends(*this);
    const int firstFrame = ActiveInLists("Avatar");
    // Some faces are there at once, but fewer than half. The rows do not wait for the others.
    EXPECT_GT(firstFrame, 0);
    EXPECT_LT(firstFrame, kMost / 2);
    for (int shown = firstFrame, frame = 0; shown < kMost; ++frame) {
        Step();
        const int now = ActiveInLists("Avatar");
        // Compares with the frame before, so a burst in a single frame fails even when the total
        // is right.
        ASSERT_LE(now - shown, PaintBudget::kPerFrame) << "frame " << frame;
        // At one new face or more a frame, kMost frames are enough. Beyond that the painting has
        // stalled, and the assertion ends a loop that would otherwise never finish.
        ASSERT_LT(frame, kMost) << "the faces stopped coming";
        shown = now;
    }
    EXPECT_EQ(ActiveInLists("Avatar"), kMost);
}

}  // namespace
}  // namespace Devaze::Testing

#include "tools/bench/Hostile.h"

#include "net/PokerClient.h"
#include "net/records/Op.h"
#include "platform/link/Http.h"
#include "support/ExpectedLog.h"
#include "support/app/AppDriver.h"
#include "support/app/ChatRig.h"
#include "tools/bench/FrameMeter.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Testing {
namespace {

/// Long enough for the texts to be laid out, drawn and animated.
constexpr double kShownSeconds = 2;
/// What a message or a reply holds besides the hostile text.
constexpr size_t kEnvelopeBytes = 512;

/// A letter with as many acute accents as fill a message that already holds `otherBytes`.
std::string Accents(size_t otherBytes) {
    const size_t marks = (kMaxMessageBytes - kEnvelopeBytes - otherBytes - 1) / 2;
    std::string text = "a";
    text.reserve(1 + 2 * marks);
    for (size_t mark = 0; mark < marks; ++mark) text += "\u0301";
    return text;
}

/// Follows the scene's route unmeasured; the frames after it count on the meter, beside those it holds already.
std::unique_ptr<UiDriver> MeasuredAfter(std::string_view scene, FrameMeter& meter) {
    auto driver = Scene::Find(scene)->Run();
    const SceneSetup measured = meter.Setup();
    driver->BeforeFrame = measured.beforeFrame;
    driver->AfterFrame = measured.afterFrame;
    return driver;
}

void AtTheTable(FrameMeter& meter) {
    const auto driver = MeasuredAfter("table/chat", meter);
    auto& rig = dynamic_cast<ChatRig&>(*driver);

    const std::string player = rig.Client->UserId();
    rig.Server.Controls.Push(player, Net::Op::ChatBcast,
                             Json::Write(Net::ChatMsgDto{.userId = "p3", .text = Accents(0)}));
    rig.Wait(kShownSeconds);
    rig.Server.Controls.Push(player, Net::Op::Error, Json::Write(Net::ErrorDto{Accents(0)}));
    rig.Wait(kShownSeconds);

    Net::TableViewDto showdown = SampleTables::Showdown(6);
    showdown.players[0].userId = player;
    showdown.players[0].handName = Accents(Json::Write(showdown).size());
    rig.Match.Show(showdown);
    rig.Wait(kShownSeconds);
}

Net::FriendsDto LongFriendsList() {
    Net::FriendsDto list{.code = "AMIGO1"};
    for (size_t bytes = Json::Write(list).size(); bytes < kMaxMessageBytes - kEnvelopeBytes;) {
        const std::string number = std::to_string(list.friends.size());
        list.friends.push_back({.userId = "u" + number, .name = "Amigo " + number, .online = true});
        bytes += Json::Write(list.friends.back()).size() + 1;
    }
    list.friends.pop_back();
    return list;
}

void AmongFriends(FrameMeter& meter) {
    const auto driver = MeasuredAfter("social/friends-empty", meter);
    auto& app = dynamic_cast<AppDriver&>(*driver);
    app.Server.Controls.Replace("get_friends", LongFriendsList());

    app.App().LastOpenOverlay()->Open();  // asks again
    app.Wait(kShownSeconds);
}

/// As after a stall of the frame loop: 20,000 messages wait when a frame starts. Of every eight, two are table states,
/// one is a reaction and five are chat lines, all from the player beside the viewer.
void UnderABacklog(FrameMeter& meter) {
    const auto driver = MeasuredAfter("table/chat", meter);
    auto& rig = dynamic_cast<ChatRig&>(*driver);

    const std::string player = rig.Client->UserId();
    Net::TableViewDto flop = SampleTables::Flop(6);
    flop.players[0].userId = player;
    flop.players[1].userId = flop.toActUserId = rig.Marina->UserId();
    const Net::PlayerViewDto& marina = flop.players[1];
    for (int number = 0; number < 20'000; ++number) {
        if (number % 8 < 2) {
            flop.pot += 10;
            rig.Server.Controls.Push(player, Net::Op::State, Json::Write(flop));
        } else if (number % 8 == 2) {
            const Net::ReactionDto reaction{.seat = marina.seat, .userId = marina.userId, .id = "gg"};
            rig.Server.Controls.Push(player, Net::Op::ReactionBcast, Json::Write(reaction));
        } else {
            const Net::ChatMsgDto line{.id = std::to_string(number),
                                       .userId = marina.userId,
                                       .name = "Marina",
                                       .text = "Mensagem número " + std::to_string(number) + ", e vamos que vamos"};
            rig.Server.Controls.Push(player, Net::Op::ChatBcast, Json::Write(line));
        }
    }
    rig.Wait(kShownSeconds);
}

/// Every kind of notice, 3,000 times each, in one frame at the menu. Only the frames after the pushes count.
void AtTheMenuNotified(FrameMeter& meter) {
    const auto driver = MeasuredAfter("lobby/home", meter);
    auto& app = dynamic_cast<AppDriver&>(*driver);

    const std::string notice = Json::Write(
        Net::NoticeDto{.stickerName = "Onça", .fromName = "Bia", .chips = 1500, .rank = 2, .season = "2025-02"});
    for (const int code : {100, 101, 102, 103, 104}) {
        for (int i = 0; i < 3000; ++i) app.Server.Controls.PushNotice(app.Player().id, code, notice);
    }
    app.Wait(kShownSeconds);
}

/// As many tickets as an items reply may hold, and as many tournaments as a lobby's lists, under the tournaments'
/// tiles: every menu update sums the tickets of every tournament. No tournament has a ticket, the most work for a
/// search.
void AmongTickets(FrameMeter& meter) {
    const auto longList = [](const std::string& key, const std::string& before, const std::string& after) {
        std::string json = "{\"" + key + "\":[";
        for (int number = 0; json.size() + 2 * (before.size() + after.size() + 8) < kMaxMessageBytes - kEnvelopeBytes;
             ++number) {
            json += before + std::to_string(number) + after + ",";
        }
        json.back() = ']';
        return json + "}";
    };
    const auto driver = MeasuredAfter("lobby/sub-tournaments", meter);
    auto& app = dynamic_cast<AppDriver&>(*driver);
    app.Server.Controls.Replace("get_items", longList("tickets", R"({"id":"t)", R"(","count":1})"));
    app.Server.Controls.Replace("list_tables", longList("tournaments", R"({"id":"s)", R"(","waiting":1})"));

    app.App().ExtrasChanged();  // asks for the items and the lists again
    app.Wait(kShownSeconds);
}

}  // namespace

double MeasureHostileWorstMs() {
    const LogWatch log([](const std::string&) {});  // a hostile text may well be logged
    FrameMeter meter;
    AtTheTable(meter);
    UnderABacklog(meter);
    AmongTickets(meter);
    AmongFriends(meter);
    AtTheMenuNotified(meter);
    return meter.CpuWorstMs();
}

}  // namespace Devaze::Testing

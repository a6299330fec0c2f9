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

void AtTheTable(FrameMeter& meter) {
    const auto driver = Scene::Find("table/chat")->Run(meter.Setup());
    auto& rig = dynamic_cast<ChatRig&>(*driver);
    meter.Clear();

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
    const auto driver = Scene::Find("social/friends-empty")->Run(meter.Setup());
    auto& app = dynamic_cast<AppDriver&>(*driver);
    app.Server.Controls.Replace("get_friends", LongFriendsList());
    meter.Clear();

    app.App().LastOpenOverlay()->Open();  // asks again
    app.Wait(kShownSeconds);
}

/// As many tickets as an items reply may hold, and as many tournaments as a lobby's lists, under the tournaments'
/// tiles: every menu update sums the tickets of every tournament. No tournament has a ticket, the most work for a
/// search.
double AmongTickets(FrameMeter& meter) {
    const auto longList = [](const std::string& key, const std::string& before, const std::string& after) {
        std::string json = "{\"" + key + "\":[";
        for (int number = 0; json.size() + 2 * (before.size() + after.size() + 8) < kMaxMessageBytes - kEnvelopeBytes;
             ++number) {
            json += before + std::to_string(number) + after + ",";
        }
        json.back() = ']';
        return json + "}";
    };
    const auto driver = Scene::Find("lobby/sub-tournaments")->Run(meter.Setup());
    auto& app = dynamic_cast<AppDriver&>(*driver);
    app.Server.Controls.Replace("get_items", longList("tickets", R"({"id":"t)", R"(","count":1})"));
    app.Server.Controls.Replace("list_tables", longList("tournaments", R"({"id":"s)", R"(","waiting":1})"));
    meter.Clear();

    app.App().ExtrasChanged();  // asks for the items and the lists again
    app.Wait(kShownSeconds);
    return meter.CpuWorstMs();
}

}  // namespace

double MeasureHostileWorstMs() {
    const LogWatch log([](const std::string&) {});  // a hostile text may well be logged
    FrameMeter meter;
    AtTheTable(meter);
    const double worstMs = std::max(meter.CpuWorstMs(), AmongTickets(meter));
    AmongFriends(meter);
    return std::max(worstMs, meter.CpuWorstMs());
}

}  // namespace Devaze::Testing

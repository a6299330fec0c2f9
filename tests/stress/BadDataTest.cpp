#include <map>
#include <set>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "net/PokerClient.h"
#include "net/records/Op.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "stress/Stress.h"
#include "support/ui/Sight.h"
#include "ui/Formats.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Testing {
namespace {

namespace json = boost::json;

constexpr int kTurnsPerScene = 40;
constexpr int kStatesPerScene = 40;
constexpr int kAsksPerPanel = 4;
constexpr double kHomePollSeconds = 5.5;
/// Stands for bytes that are not UTF-8, which the JSON writer would not write.
constexpr const char* kBrokenBytes = "@broken@";

/// Spoils the JSON of what the server sends.
class Spoiler {
public:
    explicit Spoiler(Dice& dice) : _dice(dice) {}

    /// Leaves the phases of matches as they are. What a phase shows stays by design when the match moves on: the
    /// waiting room's terms stay in the header. So a good state after one that was spoiled into another phase would
    /// rightly draw what it did not draw before.
    void KeepPhases() { _keepsPhases = true; }

    /// Leaves lists as long as they are at least. What the player chose in a panel, such as its page, rightly moves
    /// when its list shortens.
    void KeepLengths() { _keepsLengths = true; }

    void Spoil(std::string& text) {
        json::error_code notJson;
        json::value value = json::parse(text, notJson);
        if (notJson) return;
        // Mostly a few values, so that the rest still leads the screen into its deeper branches.
        _share = _dice.Chance(0.7) ? 0.03 : 0.3;
        // One wrong type fails the whole read, so most messages keep theirs.
        _mistypes = _dice.Chance(0.1);
        Visit(value);
        text = Text::Replace(json::serialize(value), kBrokenBytes, _mistypes ? "a\xFF\xC3" : "\uFFFD");
    }

private:
    template <class List>
    auto AnyOf(const List& list) {
        return _dice.Pick(list);
    }

    bool Keeps(std::string_view key) const { return _keepsPhases && Text::ContainsIgnoreCase(key, "phase"); }

    void Visit(json::value& value) {
        if (value.is_object()) {
            for (auto& member : value.get_object()) {
                if (!Keeps(member.key())) Visit(member.value());
            }
        } else if (value.is_array()) {
            for (auto& item : value.get_array()) Visit(item);
        }
        if (_dice.Chance(_share)) Change(value);
    }

    void Change(json::value& value) {
        if (_keepsLengths && value.is_array()) {
            Lengthen(value.get_array());
        } else if (_dice.Chance(0.15)) {
            value = nullptr;
        } else if (_mistypes) {
            value = AnyOf(std::array<json::value, 5>{"7", 1.5, true, json::array{1}, kBrokenBytes});
        } else if (value.is_bool()) {
            value = !value.get_bool();
        } else if (value.is_number()) {
            value = AnyNumber(value.is_int64() && std::abs(value.get_int64()) > INT32_MAX);
        } else if (value.is_string()) {
            value = AnyText();
        } else if (value.is_array()) {
            Resize(value.get_array());
        } else if (value.is_object() && !value.get_object().empty()) {
            json::object& members = value.get_object();
            const auto member = members.begin() + _dice.Int(0, static_cast<int>(members.size()));
            if (!Keeps(member->key())) members.erase(member);
        }
    }

    int64_t AnyNumber(bool wide) {
        if (wide || _dice.Chance(0.03)) return AnyOf(std::array<int64_t, 3>{INT64_MIN, INT64_MAX, 0});
        return AnyOf(std::array{0, -1, 1, 2, 5, 9, 13, 100, -1000, 1'000'000, INT32_MAX, INT32_MIN});
    }

    std::string AnyText() {
        return AnyOf(std::array<std::string, 9>{"", "?", "??", "<size=900><b>grande", "😀🂡", "a\nb\n\n", "../../x",
                                                std::string(3000, 'W'), kBrokenBytes});
    }

    void Resize(json::array& items) {
        if (items.empty() || _dice.Chance(0.5)) return items.resize(items.size() / 2);
        Lengthen(items);
    }

    void Lengthen(json::array& items) {
        if (items.empty()) return;
        const json::array once = items;
        while (items.size() < 40) items.insert(items.end(), once.begin(), once.end());
    }

    Dice& _dice;
    bool _keepsPhases = false;
    bool _keepsLengths = false;
    double _share = 0;
    bool _mistypes = false;
};

bool IsAboutTheSession(const std::string& name) {
    constexpr std::array kNames{"auth", "refresh", "connect", "join", "leave"};
    return std::ranges::find(kNames, name) != kNames.end();
}

/// The latest match state that the app's client read, written as the server writes it, with its opcode.
class StateWatch {
public:
    explicit StateWatch(PokerClient& client) {
        Watch(client.StateReceived, Op::State);
        Watch(client.BlackjackStateReceived, Op::BjState);
        Watch(client.TrucoStateReceived, Op::TrucoState);
        Watch(client.CoringaStateReceived, Op::CoringaState);
    }

    int64_t Op = 0;
    std::string Json;

private:
    template <class View>
    void Watch(Event<View>& event, int64_t op) {
        _watching += event.Subscribe([this, op](const View& view) {
            Op = op;
            Json = Platform::Json::Write(view);
        });
    }

    Subscriptions _watching;
};

/// Whether a match message is a state like that one: states are objects with many members, and other messages
/// (chat, reactions, errors) have few.
bool IsStateLike(const std::string& text, const json::object& state) {
    json::error_code notJson;
    const json::value value = json::parse(text, notJson);
    if (notJson || !value.is_object()) return false;
    const auto shared =
        std::ranges::count_if(value.get_object(), [&](const auto& member) { return state.contains(member.key()); });
    return shared * 2 > static_cast<std::ptrdiff_t>(state.size());
}

/// Every text in a record, and its amounts as the app writes them. Smaller numbers are left out, since a countdown
/// or a score could show them by chance.
void CollectStrings(const json::value& value, std::set<std::string>& strings) {
    constexpr int64_t kLeastAmount = 100;
    if (value.is_string()) strings.emplace(value.get_string());
    if (value.is_int64() && value.get_int64() >= kLeastAmount) {
        strings.insert(std::to_string(value.get_int64()));
        strings.insert(PageStyle::Chips(value.get_int64()));
        strings.insert(PageStyle::Compact(value.get_int64()));
    }
    if (value.is_object()) {
        for (const auto& member : value.get_object()) CollectStrings(member.value(), strings);
    } else if (value.is_array()) {
        for (const auto& item : value.get_array()) CollectStrings(item, strings);
    }
}

/// The texts of a state that the screen shows as they stand: names and amounts.
std::set<std::string> ShownOf(const std::string& state) {
    std::set<std::string> strings;
    CollectStrings(json::parse(state), strings);
    const std::vector<std::string> inSight = TextsInSight();
    std::erase_if(strings, [&](const std::string& text) { return std::ranges::find(inSight, text) == inSight.end(); });
    return strings;
}

/// In a match, the app's screen must show the texts of a good state after spoiled ones as it showed them before.
/// Only those: a match's screen also keeps what earlier states left, such as the card under the top of the pile,
/// which spoiled states rightly change.
///
/// While this runs the app reads no other state than that one, spoiled or not: the match goes on at the server
/// unseen, and other match messages are dropped.
void SpoilStates(AppDriver& app, Dice& dice, int& spoiled, int& checked) {
    if (!app.App().Client()) return;  // not signed in
    const StateWatch watch(*app.App().Client());
    app.Wait(2);  // a match repeats its state every second
    if (watch.Json.empty()) return;
    const int64_t op = watch.Op;
    const std::string good = watch.Json;
    const json::object goodMembers = json::parse(good).as_object();
    Spoiler spoiler(dice);
    spoiler.KeepPhases();

    bool spoiling = false;
    app.Server.Controls.Tamper = [&](const std::string& name, std::string& text) {
        const bool state = name.empty() && IsStateLike(text, goodMembers);
        if (state) text = good;
        if (spoiling && !IsAboutTheSession(name)) {
            spoiler.Spoil(text);
            ++spoiled;
        } else if (name.empty() && !state) {
            text = "null";  // which reads as no message at all
        }
    };
    const std::string player = app.App().UserId();
    const auto push = [&](const std::string& text, double seconds) {
        app.Server.Controls.Push(player, op, text);
        app.Wait(seconds);
    };

    push(good, kDrawSeconds);
    const std::set<std::string> shown = ShownOf(good);
    spoiling = true;
    for (int turn = 0; turn < kStatesPerScene; ++turn, ++spoiled) {
        std::string text = good;
        spoiler.Spoil(text);
        push(text, dice.Chance(0.2) ? 1 : kFramesPerDraw * UiDriver::kFrameSeconds);
    }
    spoiling = false;
    push(good, kDrawSeconds);
    std::vector<std::string> lost;
    std::ranges::set_difference(shown, ShownOf(good), std::back_inserter(lost));
    EXPECT_TRUE(lost.empty()) << "After spoiled states a good one no longer shows: " << Text::Join(lost, " | ");
    checked += Count(shown);
    app.Server.Controls.Tamper = nullptr;
}

std::vector<std::string> TextsWithinReach() {
    const Sight sight;
    std::vector<std::string> texts;
    for (Node* node : sight.Nodes()) {
        const auto* label = dynamic_cast<const Label*>(node);
        if (label && sight.VisibilityOf(*label) != Sight::Visibility::Unseen) texts.push_back(label->VisibleText());
    }
    return texts;
}

/// The strings of the replies the app got, and the calls that brought them, but for the session's.
class ReplyWatch {
public:
    void Note(const std::string& name, const std::string& text) {
        json::error_code notJson;
        const json::value value = json::parse(text, notJson);
        if (name.empty() || IsAboutTheSession(name) || notJson) return;
        CollectStrings(value, Strings[name]);
    }

    /// Those that a player sees or would see after scrolling, with the calls that brought them. The scroll is left
    /// out, since a list that spoiled replies lengthened may rightly leave it elsewhere.
    std::map<std::string, std::set<std::string>> InSight() const {
        const std::vector<std::string> inSight = TextsWithinReach();
        std::map<std::string, std::set<std::string>> shown;
        for (const auto& [name, strings] : Strings) {
            for (const std::string& text : strings) {
                if (!text.empty() && std::ranges::find(inSight, text) != inSight.end()) shown[name].insert(text);
            }
        }
        return shown;
    }

    std::map<std::string, std::set<std::string>> Strings;
};

/// The panel in front: the overlay that is open last, or the menu.
const void* PanelInFront(AppDriver& app) {
    if (Overlay* overlay = app.App().LastOpenOverlay()) return overlay;
    return app.App().MenuVisible() ? &app.App() : nullptr;
}

/// Makes the panel in front ask the server again as a player would: an overlay is opened again, as its button does,
/// and the menu's page is refreshed by its poll.
void AskAgain(AppDriver& app, double seconds) {
    if (Overlay* overlay = app.App().LastOpenOverlay()) overlay->Open();
    app.Wait(seconds);
}

/// A panel drawn from replies must show, from a good reply after spoiled ones, what it showed from a good reply
/// before them. The texts checked are those of the good replies that were in sight before and that the good replies
/// after still carry: what changed at the server meanwhile, such as a countdown's end, rightly shows anew.
///
/// The panels are those whose texts in sight come from the replies to their asking again; the others have none.
void SpoilReplies(AppDriver& app, Dice& dice, int& spoiled, int& checked) {
    if (!app.App().Client() || !PanelInFront(app)) return;
    const void* panel = PanelInFront(app);
    Spoiler spoiler(dice);
    spoiler.KeepLengths();
    ReplyWatch watch;
    bool spoiling = false;
    app.Server.Controls.Tamper = [&](const std::string& name, std::string& text) {
        if (!spoiling) return watch.Note(name, text);
        if (name.empty() || IsAboutTheSession(name)) return;
        spoiler.Spoil(text);
        ++spoiled;
    };

    app.Wait(1);  // for the route's last tap
    AskAgain(app, kDrawSeconds);
    const auto shown = watch.InSight();
    if (shown.empty()) {
        app.Server.Controls.Tamper = nullptr;
        return;
    }
    spoiling = true;
    for (int turn = 0; turn < kAsksPerPanel; ++turn) AskAgain(app, dice.Chance(0.5) ? kHomePollSeconds : 0.5);
    spoiling = false;
    watch.Strings.clear();
    AskAgain(app, kDrawSeconds);
    app.Server.Controls.Tamper = nullptr;
    if (PanelInFront(app) != panel) return;  // a spoiled reply rightly led elsewhere, such as to the update gate

    const auto now = watch.InSight();
    std::vector<std::string> lost;
    int asked = 0;
    for (const auto& [name, texts] : shown) {
        if (!watch.Strings.contains(name)) continue;
        ++asked;
        std::vector<std::string> required;
        std::ranges::set_intersection(texts, watch.Strings[name], std::back_inserter(required));
        std::ranges::set_difference(required, now.contains(name) ? now.at(name) : std::set<std::string>{},
                                    std::back_inserter(lost));
        checked += Count(required);
    }
    EXPECT_GT(asked, 0) << "After spoiled replies the panel no longer asks the server";
    EXPECT_TRUE(lost.empty()) << "After spoiled replies a good one no longer shows: " << Text::Join(lost, " | ")
                              << "\nIn sight: " << Text::Join(TextsInSight(), " | ");
}

/// Spoiled replies and match messages while a player taps around.
void SpoilAll(AppDriver& app, Dice& dice, int& spoiled) {
    Spoiler spoiler(dice);
    app.Server.Controls.Tamper = [&](const std::string& name, std::string& text) {
        if (IsAboutTheSession(name) || dice.Chance(0.2)) return;
        spoiler.Spoil(text);
        ++spoiled;
    };
    app.Wait(5);
    for (int turn = 0; turn < kTurnsPerScene; ++turn) {
        TapAnyControl(app, dice);
        app.Wait(dice.Chance(0.3) ? 2 : 0.2);
    }
}

/// The home page asks for the account every few seconds. Once the server is mended, its next good reply must show.
void ExpectTheAccountAtHome(AppDriver& app) {
    app.Wait(kHomePollSeconds);
    const std::string chips = PageStyle::Chips(app.Player().chips);
    EXPECT_TRUE(app.SeesExactly(chips)) << "The home page should show " << chips
                                        << " chips: " << Text::Join(app.VisibleTexts(), " | ");
}

/// The wire's JSON reader refuses bytes that are not UTF-8, so they can only reach the table alone: in a name.
void BreakAName(TableViewDto& view, Dice& dice) {
    if (view.players.empty()) return;
    std::string& name = view.players[dice.Int(0, Count(view.players))].username;
    name.insert(dice.Int(0, Count(name) + 1), dice.Chance(0.5) ? "\xFF" : "\xC3");
}

/// The table alone reads states as the client does: what does not read is dropped.
void SpoilTableStates(TableRig& rig, Dice& dice, int& spoiled) {
    const auto good = rig.Latest();
    if (!good) return;
    Spoiler spoiler(dice);
    spoiler.KeepPhases();
    ShowAfresh(rig, *good);
    const auto fresh = Picture();
    for (int turn = 0; turn < kStatesPerScene; ++turn, ++spoiled) {
        std::string text = Platform::Json::Write(*good);
        spoiler.Spoil(text);
        const double seconds = dice.Chance(0.2) ? 1 : kFramesPerDraw * UiDriver::kFrameSeconds;
        if (auto view = Platform::Json::TryRead<TableViewDto>(text)) {
            if (dice.Chance(0.2)) BreakAName(*view, dice);
            rig.Show(*view, seconds);
        } else {
            rig.Wait(seconds);
        }
    }
    rig.Show(*good, kDrawSeconds);
    ExpectSame(fresh, Picture(), "after spoiled states and a good one");
}

TEST(BadDataTest, NoScreenCrashesOrHangsAndTheNextGoodMessageDrawsAsEver) {
    int spoiled = 0;
    int matches = 0;
    int checked = 0;
    int panels = 0;
    int checkedReplies = 0;
    AbuseScenes({
        .app =
            [&](AppDriver& app, Dice& dice) {
                const int before = spoiled;
                SpoilStates(app, dice, spoiled, checked);
                if (spoiled > before) ++matches;
                const int panelTexts = checkedReplies;
                SpoilReplies(app, dice, spoiled, checkedReplies);
                if (checkedReplies > panelTexts) ++panels;
                SpoilAll(app, dice, spoiled);
                if (ExpectTheWayHome(app, dice)) ExpectTheAccountAtHome(app);
            },
        .table =
            [&](TableRig& rig, Dice& dice) {
                const int before = spoiled;
                SpoilTableStates(rig, dice, spoiled);
                if (spoiled > before) ++matches;
            },
    });
    EXPECT_GT(spoiled, 0);
    if (AllAreas()) {
        EXPECT_GT(matches, 0);
        EXPECT_GT(checked, 0);
        EXPECT_GT(panels, 0);
    }
    std::printf(
        "%d spoiled messages; states spoiled in %d matches, %d texts of the apps' checked; replies spoiled in "
        "%d panels, %d of their texts checked\n",
        spoiled, matches, checked, panels, checkedReplies);
}

}  // namespace
}  // namespace Devaze::Testing

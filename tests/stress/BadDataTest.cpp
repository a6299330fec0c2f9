#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "stress/Stress.h"

namespace Devaze::Testing {
namespace {

namespace json = boost::json;

constexpr int kTurnsPerScene = 40;
/// Stands for bytes that are not UTF-8, which the JSON writer would not write.
constexpr const char* kBrokenBytes = "@broken@";

/// Spoils the JSON of what the server sends.
class Spoiler {
public:
    explicit Spoiler(Dice& dice) : _dice(dice) {}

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

    void Visit(json::value& value) {
        if (value.is_object()) {
            for (auto& member : value.get_object()) Visit(member.value());
        } else if (value.is_array()) {
            for (auto& item : value.get_array()) Visit(item);
        }
        if (_dice.Chance(_share)) Change(value);
    }

    void Change(json::value& value) {
        if (_dice.Chance(0.15)) {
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
            members.erase(members.begin() + _dice.Int(0, static_cast<int>(members.size())));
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
        const json::array once = items;
        while (items.size() < 40) items.insert(items.end(), once.begin(), once.end());
    }

    Dice& _dice;
    double _share = 0;
    bool _mistypes = false;
};

bool IsAboutTheSession(const std::string& name) {
    constexpr std::array kNames{"auth", "refresh", "connect", "join", "leave"};
    return std::ranges::find(kNames, name) != kNames.end();
}

TEST(BadDataTest, NoScreenCrashesOrHangsAndHomeCanBeReached) {
    int spoiled = 0;
    AbuseScenes([&](AppDriver& app, Dice& dice) {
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
        ExpectTheWayHome(app, dice);
    });
    EXPECT_GT(spoiled, 0);
    std::printf("%d spoiled messages\n", spoiled);
}

}  // namespace
}  // namespace Devaze::Testing

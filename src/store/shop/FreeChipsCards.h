#pragma once

#include "store/StoreRoot.h"

namespace Devaze::Game {

inline constexpr Color kShopText{0.79f, 0.83f, 0.95f};

/// The shop's daily bonus: the seven days of the streak, and the button that claims it or counts down to it.
class DailyCard {
public:
    DailyCard(StoreRoot& app, Node& page);

    void Show(const DailyDto& daily);
    /// As it is before anything was shown.
    void Clear();
    /// Asks for fresh rewards when the countdown ends, once.
    void Tick();

    static std::string StreakText(const DailyDto& daily);

private:
    struct Day {
        Ref<Image> box;
        Ref<Label> label;
        Ref<Label> reward;
        Ref<Label> state;
    };

    /// A `today` below 0 leaves every day in the future.
    void StyleDays(int today);

    StoreRoot& _app;
    std::array<Day, 7> _days;
    Ref<Label> _dailyInfo;
    Ref<Button> _dailyBtn;
    bool _waiting = false;
    /// On the frame clock; -1 when not counting.
    double _dailyAt = -1;
};

/// The shop's rescue chips, for a player who has run low.
class RescueCard {
public:
    RescueCard(StoreRoot& app, Node& page);

    void Show(const RescueDto& rescue);
    /// As it is before anything was shown.
    void Clear();
    void Tick();

private:
    Ref<Label> _rescueInfo;
    Ref<Button> _rescueBtn;
    bool _waiting = false;
    /// On the frame clock.
    double _rescueAt = 0;
};

}  // namespace Devaze::Game

#pragma once

/// The player's own preferences. Every read goes to the store and every change is saved at once.
/// Read one with `Settings::Help()` and change it with `Settings::Help.Set(false)`.
namespace Devaze::Game::Settings {

/// Stored as 1 or 0; any number but 1 reads as off.
struct Flag {
    const char* key;
    bool byDefault;

    bool operator()() const;
    void Set(bool on) const;
};

/// One of three steps, 0 to 2; what is stored outside them is clamped.
struct Step {
    const char* key;

    int operator()() const;
    void Set(int step) const;
};

inline constexpr Flag Vibration{"vib_on", true};
inline constexpr Flag Help{"help_on", true};
inline constexpr Flag FourColor{"four_color", false};
inline constexpr Flag ColorBlind{"color_blind", false};
inline constexpr Flag ConfirmAllIn{"confirm_allin", false};
inline constexpr Flag ContextHints{"context_hints", false};
inline constexpr Flag Chat{"chat_on", true};
inline constexpr Flag TutorialDone{"tutorial_done", false};
inline constexpr Step GameSpeed{"game_speed"};
inline constexpr Step TextSize{"text_size"};

/// 0 (silent) to 3.
int SoundLevel();
void SetSoundLevel(int level);
/// Whether the level is above 0.
bool Sound();

float SoundVolume();
/// Animations divide their durations by it.
float SpeedFactor();
float TextScale();

}  // namespace Devaze::Game::Settings

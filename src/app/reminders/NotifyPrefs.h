#pragma once

#include <array>
#include <string_view>

namespace Devaze::Game {

enum class NotifyKind { Bonus, Wheel, Freeroll, Flash, Streak };

/// The player's switch for each kind of reminder.
namespace NotifyPrefs {

inline constexpr std::array All{NotifyKind::Bonus, NotifyKind::Wheel, NotifyKind::Freeroll, NotifyKind::Flash,
                                NotifyKind::Streak};

/// At first every kind is on but the flash tournament.
bool Get(NotifyKind kind);
/// Saved at once.
void Set(NotifyKind kind, bool on);
bool AnyOn();

/// The word under which the kind is stored.
std::string_view Id(NotifyKind kind);
/// The texts of the kind's row in the settings.
std::string_view Title(NotifyKind kind);
std::string_view Sub(NotifyKind kind);

}  // namespace NotifyPrefs
}  // namespace Devaze::Game

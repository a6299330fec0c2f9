#pragma once

#include "ui/Prelude.h"

namespace Devaze::Game {

/// The colours of the style kit.
namespace Lux {
inline constexpr Color GoldHi = Color::Hex(0xFFF1BE);
inline constexpr Color GoldLight = Color::Hex(0xF4DC93);
inline constexpr Color Gold = Color::Hex(0xE3BC60);
inline constexpr Color GoldLine = Color::Hex(0xC9A04C);
inline constexpr Color GoldDeep = Color::Hex(0xB88E35);
inline constexpr Color GoldInk = Color::Hex(0x2B1D05);
inline constexpr Color Navy = Color::Hex(0x050C30);
inline constexpr Color NavyHi = Color::Hex(0x0B1A5A);
inline constexpr Color Royal = Color::Hex(0x2547BE);
inline constexpr Color RoyalHi = Color::Hex(0x4C7BF7);
inline constexpr Color RoyalDeep = Color::Hex(0x1A388F);
inline constexpr Color Ink = Color::Hex(0xF5EFE0);
inline constexpr Color Muted = Color::Hex(0x9DB0DC);
inline constexpr Color Ruby = Color::Hex(0xE4455D);
inline constexpr Color Mint = Color::Hex(0x7CF0B2);
}  // namespace Lux

// Buttons, on many screens.
inline constexpr Color kAmber{0.93f, 0.68f, 0.1f};   ///< the main action; the open tab
inline constexpr Color kGreen{0.22f, 0.58f, 0.36f};  ///< go ahead
inline constexpr Color kBlue{0.24f, 0.45f, 0.8f};
inline constexpr Color kSlate{0.2f, 0.24f, 0.32f};  ///< close, go back
inline constexpr Color kSteel{0.24f, 0.3f, 0.38f};  ///< a tab that is not open
inline constexpr Color kPewter{0.3f, 0.34f, 0.46f};
inline constexpr Color kBrick{0.62f, 0.22f, 0.22f};  ///< leave, remove
inline constexpr Color kSwitchOn{0.2f, 0.6f, 0.34f};
inline constexpr Color kSwitchOff{0.32f, 0.32f, 0.36f};

// Text, on many screens.
inline constexpr Color kYellow{1, 0.85f, 0.3f};
inline constexpr Color kInkOnGold{0.12f, 0.08f, 0};  ///< the caption of a gold button
inline constexpr Color kPaleBlue{0.81f, 0.85f, 0.96f};
inline constexpr Color kStatusWorking{1, 0.9f, 0.5f};
inline constexpr Color kStatusError{1, 0.6f, 0.5f};
inline constexpr Color kStatusDone{0.55f, 0.9f, 0.6f};

}  // namespace Devaze::Game

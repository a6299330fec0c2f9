#pragma once

#include "platform/widgets/InputField.h"
#include "ui/kit/UiKit.h"

/// What the panels of the account area share.
namespace Devaze::Game::ContaUi {

/// Text about something that is pending, or still missing.
inline constexpr Color kCaution{1, 0.75f, 0.45f};

/// "R$ 1.000", "R$ 12,50"; for amounts of 0 or more.
std::string Money(int cents);
/// "dd/MM" in Brasília, wherever the device is.
std::string DateBr(int64_t unixMs);

/// A field that takes any text. A hint too long for it breaks into lines.
InputField& MakeInput(const UiKit& app, Node& parent, std::string_view hint, Rect area, int fontSize, bool multiline);

}  // namespace Devaze::Game::ContaUi

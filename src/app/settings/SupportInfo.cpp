/*
 * Chooses the support address to show, preferring the shipped text over the build's constant.
 */
#include "app/settings/SupportInfo.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/Text.h"
#include "ui/Prelude.h"

namespace Devaze::Game::SupportInfo {

std::string SupportEmail() {
    const std::string shipped = Text::Trim(Resources::LoadText("SupportEmail").value_or(""));
    const int length = Text::Length(shipped);
    // A missing resource reads as empty and fails on length, as does "a@b" with 3 characters.
    const bool usable = length >= 4 && length <= 119 && Text::Contains(shipped, "@") && !Text::Contains(shipped, "<");
    return usable ? shipped : BuildSettings::kSupportEmail;
}

}  // namespace Devaze::Game::SupportInfo

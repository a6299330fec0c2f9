#pragma once

#include "app/settings/SettingRows.h"
#include "ui/kit/CardUi.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// The options that make the table easier to read and to play, with a preview of the deck and the ways to help.
class AccessibilityPanel : public OverlayOf<> {
public:
    AccessibilityPanel(UiKit& app, std::function<void()> openTutorial, std::function<void()> openRankings);

private:
    void BuildPreview();
    void AddHelpButton(Node& card, std::string_view label, float y, std::function<void()> open);
    void BuildRows();

    void OnOpen() override;
    void SetFourColor(bool on);
    void RefreshPreview();

    SettingRows _rows;
    std::array<CardUi::Card, 4> _preview;
};

}  // namespace Devaze::Game

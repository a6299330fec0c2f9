#pragma once

#include <functional>

#include "ui/catalog/Campos.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// A table preset in the picker: its felt and chips, its stakes, and its description or what unlocks it.
class CampoCard {
public:
    static constexpr float CardW = 540, CardH = 330;

    CampoCard(const UiKit& app, Node& parent, Campo campo, Vec2 corner, std::function<void()> onTap);

    /// Sets the badge and the highlight by the id of the selected preset.
    void Refresh(const std::string& selectedId) const;

private:
    void BuildPreview(const UiKit& app);
    void BuildTexts(const UiKit& app) const;

    Campo _campo;
    Ref<Button> _panel;
    Ref<Label> _status;
};

}  // namespace Devaze::Game

#pragma once

#include <functional>

#include "cardgames/common/CardGameColors.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// A framed card in the middle of the stage, over a dimmed table. It starts hidden. The dimmer stops taps only when
/// its alpha is above a half.
class TableCard {
public:
    TableCard() = default;
    TableCard(UiKit& app, Node& stage, std::string_view name, Vec2 size, Color dimmer);

    bool IsShown() const { return Root->IsActive(); }
    void ShowInFront() const;
    void Hide() const { Root->Hide(); }

    /// Bold, with a shadow, wrapping; on the card unless a parent is given.
    Label& CardText(std::string_view name, int size, Color color, Rect area, Align align = Align::Center,
                    Node* parent = nullptr) const;
    /// The same in the display font, centred.
    Label& DisplayText(std::string_view name, int size, Color color, Rect area, Node* parent = nullptr) const;
    Button& CardButton(std::string_view label, Color color, int fontSize, Rect area,
                       std::function<void()> onClick) const;

    Ref<Image> Root;
    Ref<Image> Card;

protected:
    UiKit* App = nullptr;
};

/// How the match ended, with "JOGAR DE NOVO" and "SAIR".
class FinishCard : public TableCard {
public:
    struct Layout {
        float height = 0;
        int bodySize = 0;
        Rect body;
        float buttonsY = 0;
    };

    FinishCard() = default;
    FinishCard(UiKit& app, Node& stage, Color dimmer, const Layout& layout, std::function<void()> playAgain,
               std::function<void()> leave);

    /// `decided` is false when nobody won. True when the card was hidden until now, and has played its sound.
    bool Show(bool decided, bool won, std::string_view body) const;

    Ref<Label> Title;
    Ref<Label> Body;
};

}  // namespace Devaze::Game

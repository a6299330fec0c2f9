#pragma once

#include "platform/gfx/Drawable3D.h"
#include "table/TableState.h"
#include "table/view/Stadium.h"
#include "table/view/TableTextures.h"

namespace Devaze::Game {

/// What pops up around a seat: the last action, the hand's result, the amount won, a reaction and a chat line.
class SeatBubbles {
public:
    SeatBubbles(Object3D& face, const TableTextures& textures);

    /// Chooses the side of the seat on which there is room.
    void Place(const Stadium::Point& seat, bool hero);
    void Draw(const TableState& state, const PlayerViewDto& player);

    /// A reaction and a chat line replace each other.
    void ShowReaction(std::string_view label, Color color);
    void ShowChatBubble(std::string_view message);
    /// The amount rises from the seat once the chips have arrived.
    void ShowWin(int amount);

    void Clear();
    void Tick();

private:
    /// A text on a rounded backing, which pops in together with it.
    struct Bubble {
        Object3D& root;
        MeshObject& backing;
        TextMesh& text;
        double start = 0;

        /// Grows it from nothing in that many seconds.
        void Pop(float seconds) const;
        /// Fades it out between the two ages, and then hides it.
        void Fade(float from, float until, float backingAlpha) const;
    };

    struct BubbleLook {
        TexturePtr texture;
        Color color;
        int order = 0;
        float textSize = 0;
        int textOrder = 0;
    };

    struct Layout {
        Vec2 action{0, 0.15f};
        /// -1 or 1 when the action bubble grows away from the avatar, to that side.
        float actionSide = 0;
        /// Of the result, the reaction and, with no side of its own, the chat line.
        Vec2 below{0, -1.5f};
        float chatSide = 0;
        float floatRise = 1.1f;
        bool hero = false;
    };

    static Bubble BuildBubble(Object3D& face, std::string_view name, const BubbleLook& look);
    static Layout LayoutFor(const Stadium::Point& seat, bool hero);

    void DrawAction(const TableState& state, const PlayerViewDto& player);
    void DrawResult(const TableState& state, const PlayerViewDto& player);
    void PlaceChatBubble();
    void TickFloat();

    Bubble _action, _result, _reaction, _chat;
    TextMesh& _floatText;
    double _floatStart = 0;
    Layout _layout;
    std::string _shownAction;
};

}  // namespace Devaze::Game

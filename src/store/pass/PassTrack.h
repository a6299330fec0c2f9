#pragma once

#include "platform/widgets/ScrollView.h"
#include "store/pass/PassCell.h"

namespace Devaze::Game {

/// The levels of the pass side by side, in a window that the player drags or moves with two arrows.
class PassTrack {
public:
    PassTrack(StoreRoot& app, Node& card);

    /// Jumps to the player's level, once for each level.
    void Show(const PassDto& pass);
    void Clear();
    void Tick();

private:
    struct Column {
        Column(StoreRoot& app, Node& content, int index);
        void Show(const PassLevelDto& level, bool reached);

        Ref<Node> root;
        Ref<Image> badge;
        Ref<Label> badgeText;
        PassCell premium;
        PassCell free;
    };

    Button& AddArrow(const UiKit& app, Node& card, int direction, float x);
    void SetLevelCount(int count);
    void ScrollTrack(int direction);

    /// How far the content has moved to the left.
    float Offset() const { return -_scroll->Content().Position().x; }
    void SetOffset(float offset) { _scroll->Content().SetPosition({-offset, 0}); }
    float MaxOffset() const;

    Ref<ScrollView> _scroll;
    std::vector<std::unique_ptr<Column>> _columns;
    Ref<Button> _arrowLeft;
    Ref<Button> _arrowRight;
    /// The offset that an arrow eases towards.
    std::optional<float> _scrollTarget;
    std::optional<int> _scrolledForLevel;
};

}  // namespace Devaze::Game

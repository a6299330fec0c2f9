#pragma once

#include <optional>

#include "platform/widgets/Node.h"
#include "ui/Prelude.h"

/// Small animations to attach to a node. They run on the unscaled clock.
namespace Devaze::Game::MenuFx {

/// Shrinks its node about the centre while it is pressed.
class Press : public Behaviour {
public:
    static constexpr float Down = 0.95f;

    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(Vec2) override { _target = 1; }
    void OnPointerLeave() override { _target = 1; }
    void OnDisable() override { Rest(); }
    void Tick() override;

private:
    void Rest();

    float _scale = 1;
    float _target = 1;
};

/// Fades its node in while it rises into place, each time it is shown. Attach it once the node is placed.
class FadeSlideIn : public Behaviour {
public:
    void OnEnable() override;
    void Tick() override;

    float Duration = 0.35f;
    float Slide = 36;

private:
    void Apply();

    std::optional<Vec2> _base;
    float _progress = 1;
};

/// Lets decorations float about their anchors.
class Drift : public Behaviour {
public:
    struct Item {
        Ref<Node> node;
        float phase = 0;
        float speed = 0;
        float amplitude = 0;
        float rotation = 0;  ///< degrees
    };

    void Setup(std::vector<Item> items) { _items = std::move(items); }
    void Tick() override;

private:
    std::vector<Item> _items;
};

/// Puts work off until the node is first shown, such as painting the pictures of a hidden page.
void WhenFirstShown(Node& node, std::function<void()> action);

}  // namespace Devaze::Game::MenuFx

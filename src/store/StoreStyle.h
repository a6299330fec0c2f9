#pragma once

#include "ui/catalog/ChipSet.h"
#include "ui/kit/UiKit.h"

/// What the shop, the pass, the offers and the rewards share.
namespace Devaze::Game {

inline constexpr Color kStoreBlue{0.22f, 0.5f, 0.86f};

inline constexpr const char* kAccountUnconfirmed = "Não foi possível confirmar sua conta agora";

/// The chips of the row that both offers show.
inline constexpr std::array kOfferChips{500, 5000, 100, 25, 100'000};

/// The chip of that value, with its emblem.
inline Sprite StoreChip(int value) {
    return ChipSet::SpriteOfValue(value, 128, true);
}

/// Rocks the chips to and fro, each a little behind the next. Once a frame.
void Wobble(const std::vector<Ref<Image>>& chips, float degrees);

/// The sound of a large prize: the win, with coins over it.
void PlayFanfare();

/// One state of a button that can be tapped only in some.
struct ButtonLook {
    Color color;
    bool enabled = false;
    int fontSize = 0;  ///< 0 keeps the size
};

/// Gives the caption.
Label& Restyle(Button& button, const ButtonLook& look);

/// A rounded bar that fills from the left.
class ProgressBar {
public:
    ProgressBar() = default;
    ProgressBar(const UiKit& app, Node& parent, Rect area);

    /// `ratio` is clamped; `minWidth` keeps a small share visible.
    void Show(double ratio, float minWidth, Color color) const;

private:
    Ref<Image> _fill;
    Vec2 _size{};
};

}  // namespace Devaze::Game

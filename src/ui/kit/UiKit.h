#pragma once

#include <memory>

#include "platform/widgets/Button.h"
#include "ui/kit/Lux.h"

namespace Devaze::Game {

class Overlay;

/// Every page is laid out on a stage of this size, which is then fitted to the screen.
inline constexpr float StageW = 1920;
inline constexpr float StageH = 1080;

/// Puts a node at (x, y) from its parent's top-left corner, y downwards, and gives it that size.
template <std::derived_from<Node> T>
T& Place(T& node, Rect area) {
    node.Pin(Anchor::TopLeft, {area.x, -area.y}, area.Size());
    return node;
}

/// Like `Place`, for a node that turns or scales: (x, y) is its centre, and so is its pivot.
template <std::derived_from<Node> T>
T& PlaceCentered(T& node, Vec2 center, Vec2 size) {
    node.Pin(Anchor::TopLeft, Anchor::Center, {center.x, -center.y}, size);
    return node;
}

/// Makes a node fill its parent, less the insets.
template <std::derived_from<Node> T>
T& Stretch(T& node, Insets insets = {}) {
    node.Span(Anchor::BottomLeft, Anchor::TopRight, insets);
    return node;
}

/// The display font, bold; at that size when it is above 0.
Label& SetDisplay(Label& label, int size = 0);
/// The condensed font, at the label's size times `scale`.
Label& SetCondensed(Label& label, bool bold, float scale = 1);

/// A full-screen page that stops taps, and the stage on it.
struct Page {
    Ref<Image> root;
    Ref<Node> stage;
};

/// The app's canvas and what every screen builds on it with: widgets in the house style, stages, the toast, and the
/// bookkeeping of overlays.
class UiKit {
public:
    UiKit();
    UiKit(const UiKit&) = delete;
    UiKit& operator=(const UiKit&) = delete;
    virtual ~UiKit();

    /// The top of the app's tree. It is drawn above the poker table's own canvas.
    Node& CanvasRoot() const;

    // Widgets. None but a button takes taps.

    /// A label whose name picks its font: "Title", "Heading" and "Name" the display font; "Amount", "Reward",
    /// "Value", "V1", "V2", "Score", "Chips", "Rank" and "Center" the condensed bold one, 14 % larger; "L1", "L2",
    /// "State", "Progress", "Xp" and "Sub" the condensed one, 10 % larger; any other the body font.
    Label& T(Node& parent, std::string_view name, int size, Align align, Color color,
             FontStyle style = FontStyle::Normal) const;
    Image& Img(Node& parent, std::string_view name, Color color, bool rounded = false) const;
    Image& Img(Node& parent, std::string_view name, Sprite sprite, Color tint = kWhite) const;
    /// Named after its label. It clicks and shrinks when pressed.
    Button& Btn(Node& parent, std::string_view label, Color color, int fontSize) const;
    Image& Card(Node& parent, std::string_view name, bool highlight = false) const;
    Image& Well(Node& parent, std::string_view name) const;

    /// A white rounded rectangle, sliced.
    const Sprite& RoundSprite() const { return _roundSprite; }
    const Sprite& CircleSprite() const { return _circleSprite; }
    const Sprite& RingSprite() const { return _ringSprite; }
    /// Dresses an avatar's ring in that frame item; with no id, in the plain ring of that colour.
    void ApplyFrame(Image& ring, const std::string& frameId, Color plain) const;

    // Pages and stages

    Page Backdrop(Node& parent, std::string_view name);
    /// A hidden page directly on the canvas.
    Page NewOverlay(std::string_view name);
    /// A stage in the middle of its parent, kept fitted to the screen and its safe area.
    Node& NewStage(Node& parent);

    // The toast

    /// Shows the text along the bottom edge for 3.5 s, in place of any other.
    void ShowToast(std::string_view text);
    void BringToastToFront();

    // Overlays

    /// Builds an overlay that lives as long as the kit. The order of these calls is the order in which open overlays
    /// tick; the Back key closes the last.
    template <class Panel, class... Args>
    Panel& AddOverlay(Args&&... args) {
        auto panel = std::make_unique<Panel>(std::forward<Args>(args)...);
        return static_cast<Panel&>(*_overlays.emplace_back(std::move(panel)));
    }
    /// The open overlay that was added last, or null.
    Overlay* LastOpenOverlay() const;
    bool AnyOverlayOpen() const { return LastOpenOverlay() != nullptr; }
    void CloseOverlays();

    /// Something covers the menu: its ticks and its periodic refresh rest.
    void OverlayOpened() { _menuVisible = false; }
    /// The menu counts as shown again if its page is active, and is refreshed a second later.
    void OverlayClosed();
    bool MenuVisible() const { return _menuVisible; }

    /// Once a frame: hides the toast when its time is up, refits the stages, ticks the open overlays.
    void TickKit();

protected:
    /// Destroys the tree and the overlays, for a subclass whose members they point at.
    void DestroyUi();

    /// The page that holds home, the lobby and the tabs.
    Ref<Node> _menu;
    bool _menuVisible = false;
    /// On the frame clock.
    double _nextRefresh = 0;

private:
    void BuildToast();
    void FitStages();
    void Fit(Node& stage) const;

    std::unique_ptr<Canvas> _canvas;
    std::vector<std::unique_ptr<Overlay>> _overlays;

    Sprite _roundSprite;
    Sprite _circleSprite;
    Sprite _ringSprite;
    TexturePtr _texBackdrop;

    std::vector<Ref<Node>> _stages;
    float _lastCanvasW = -1;
    Rect _lastSafe;

    Ref<Label> _toast;
    Ref<Image> _toastBacking;
    double _toastUntil = 0;
};

}  // namespace Devaze::Game

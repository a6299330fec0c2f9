#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// A modal full-screen panel with a title. It is built once, closed, by `UiKit::AddOverlay`.
class Overlay {
public:
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay() = default;

    bool IsOpen() const { return Root->IsActive(); }
    /// Shows it in front of all but the toast and runs `OnOpen`, even when it is open already.
    void Open();
    void Close();

    /// Once a frame while it is open.
    virtual void Tick() {}

protected:
    Overlay(UiKit& kit, std::string_view name, std::string_view title, Color titleColor, bool closeButton = true);

    virtual void OnOpen() = 0;
    virtual void OnClose() {}

    Ref<Image> Root;
    Ref<Node> Stage;
    Ref<Label> TitleText;
    /// Empty when the panel asked for none.
    Ref<Button> CloseButton;

private:
    UiKit& _kit;
};

/// An overlay that knows its root by the type it needs: `class WheelPanel : public OverlayOf<StoreRoot>`.
template <class Owner = UiKit>
class OverlayOf : public Overlay {
protected:
    OverlayOf(Owner& app, std::string_view name, std::string_view title, Color titleColor, bool closeButton = true)
        : Overlay(app, name, title, titleColor, closeButton), App(app) {}

    Owner& App;
};

}  // namespace Devaze::Game

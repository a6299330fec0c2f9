/*
 * Builds the frame that modal panels share and keeps the kit informed as they open and close.
 * Derived panels fill `Stage` and react through `OnOpen` and `OnClose`, which run after the root
 * has changed and the kit has been told.
 */
#include "ui/kit/Overlay.h"

#include "ui/kit/IconArt.h"

namespace Devaze::Game {

Overlay::Overlay(UiKit& kit, std::string_view name, std::string_view title, Color titleColor, bool closeButton)
    : _kit(kit) {
    const Page page = kit.NewOverlay(name);
    Root = page.root;
    Stage = page.stage;
    TitleText = Place(kit.T(Stage, "Title", 54, Align::Center, titleColor), {0, 30, StageW, 76}).SetText(title);
    if (!closeButton) return;

    // The handler holds `this`, which stays valid as overlays cannot be copied or moved.
    CloseButton = Place(kit.Btn(Stage, "Fechar", kSlate, 36), {710, 972, 500, 84}).OnClick([this] { Close(); });
    if (const Sprite icon = IconArt::Get("acao_fechar")) {
        kit.Img(CloseButton, "X", icon).SetKeepAspect().Pin(Anchor::Left, {18, 0}, {48, 48});
    }
}

void Overlay::Open() {
    Root->Show();
    Root->BringToFront();
    // Must follow the root's own move to the front, or the panel would cover the toast.
    _kit.BringToastToFront();
    _kit.OverlayOpened();
    OnOpen();
}

void Overlay::Close() {
    if (!IsOpen()) return;
    Root->Hide();
    _kit.OverlayClosed();
    OnClose();
}

}  // namespace Devaze::Game

/*
 * Builds the row of menu tabs and marks the selected one. A tap plays a click and calls GoTo, but
 * does not move the highlight: that takes a call to Select. The pass and shop tabs also get a
 * badge, held in public members for others to show.
 */
#include "lobby/home/TabBar.h"

#include "lobby/News.h"
#include "lobby/home/HeaderBar.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr float TabX = 430, TabW = 132;
// Names, icons and _tabs share the MenuTab number as their index, so their order and length must
// agree.
constexpr std::array TabNames{"Início", "Ranking", "Passe", "Loja", "Perfil", "Ajustes"};
constexpr std::array TabIcons{"ic_inicio", "ic_ranking", "ic_passe", "ic_loja", "ic_perfil", "ic_ajustes"};

Image& AddBadge(const UiKit& app, Node& tab, bool besideIcon) {
    Image& badge = AddDot(app, tab, {0, 0, 28, 28});
    // The anchor is a fraction of the tab, and the dot keeps the size it was made with.
    badge.Pin(besideIcon ? Vec2{0.74f, 0.86f} : Vec2{0.78f, 0.74f}, Anchor::Center, {0, 0}, badge.Size());
    return badge;
}

}  // namespace

TabBar::TabBar(RootContext& app, Node& stage) {
    for (int i = 0; i < Count(_tabs); ++i) BuildTab(app, stage, static_cast<MenuTab>(i));
}

void TabBar::BuildTab(RootContext& app, Node& stage, MenuTab index) {
    const float x = TabX + TabW * static_cast<float>(index);
    Button& button = Place(stage.Add<Button>("Tab" + std::to_string(index)), {x, 0, TabW, HeaderH});
    // The button itself is see-through; just its label, icon and mark are seen.
    button.SetColor(kClear);
    button.OnClick([&app, index] {
        Sfx::Play(Sfx::Kind::Click, 0.6f);
        app.GoTo(index);
    });

    Tab& tab = _tabs[index];
    tab.label = SetDisplay(Stretch(app.T(button, "Label", 26, Align::Center, kWhite))).SetText(TabNames[index]);
    if (const Sprite icon = IconArt::Get(TabIcons[index])) {
        tab.icon = Place(app.Img(button, "Icon", icon), {34, 8, 64, 64}).SetKeepAspect();
        // With an icon the label shrinks from 26 to 22 and moves below it; otherwise it stays
        // centred over the whole tab.
        Place(tab.label->SetFontSize(22), {0, 72, TabW, 40});
    }
    tab.mark = app.Img(button, "Mark", Lux::GoldLight, true);
    tab.mark->Pin(Anchor::Bottom, {0, 4}, {0.72f * TabW, 8});

    // The badge's place depends on the icon, so this must come after the icon is set.
    if (index == TabPass) PassBadge = AddBadge(app, button, bool(tab.icon));
    if (index == TabShop) ShopBadge = AddBadge(app, button, bool(tab.icon));
}

void TabBar::Select(MenuTab selected) const {
    for (int i = 0; i < Count(_tabs); ++i) {
        const Tab& tab = _tabs[i];
        tab.label->SetColor(i == selected ? Lux::GoldLight : kWhite.WithAlpha(0.55f));
        if (tab.icon) tab.icon->SetAlpha(i == selected ? 1 : 0.7f);
        tab.mark->SetActive(i == selected);
    }
}

}  // namespace Devaze::Game

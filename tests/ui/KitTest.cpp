/*
 * Runs the interface kit against a driver that sets the screen, feeds input and advances time,
 * then checks what is laid out, shown or played. The fixture builds a kit with a menu and a stage,
 * and most tests place nodes on that stage and step or wait before they look. Waiting matters
 * because presses, toasts and page entrances play out over time. The style tests at the end need
 * no driver and compare sprites and pixels directly.
 */
#include <gmock/gmock.h>

#include "support/ui/TempAssets.h"
#include "support/ui/UiDriver.h"
#include "ui/kit/ExtraInput.h"
#include "ui/kit/IconArt.h"
#include "ui/kit/MenuFx.h"
#include "ui/kit/Overlay.h"
#include "ui/kit/ScrollList.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

// A kit with the least menu it needs: the backdrop's root stands in as the menu, and its tick
// drives TickKit. The tick holds the kit's address, so the kit must stay where it is while the
// node can tick.
struct KitWithMenu : UiKit {
    KitWithMenu() {
        _menu = Backdrop(CanvasRoot(), "Menu").root;
        _menu->OnTick([this] { TickKit(); });
    }
    using UiKit::_nextRefresh;
};

// Counts the calls of each overlay hook, so that a test can tell a hook that ran twice from one
// that ran once.
struct CountingPanel : Overlay {
    CountingPanel(UiKit& kit, std::string_view title) : Overlay(kit, title, title, kWhite) {}
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
    void Tick() override { ++ticks; }
    using Overlay::CloseButton;

    int opened = 0;
    int closed = 0;
    int ticks = 0;
};

// The order of the members matters: the driver makes the kit, and the kit makes the stage.
struct KitTest : testing::Test {
    Testing::UiDriver ui;
    KitWithMenu& kit = ui.Keep<KitWithMenu>();
    Node& stage = kit.NewStage(kit.CanvasRoot());
};

// The stage is designed for 1920 x 1080 and takes the smaller of the two fits. A side inset counts
// on both sides: at 960 x 540, 48 pixels are 96 units, and (1920 - 2 * 96) / 1920 = 0.9. A top
// inset counts once and the stage moves down by half of it, so 80 gives 1000 / 1080 and -40.
TEST_F(KitTest, StagesFitTheScreenAndItsSafeArea) {
    const struct {
        int width, height;
        Insets covered;
        float scale, lift;
    } cases[]{{1440, 1080, {}, 0.75f, 0},
              {2400, 1080, {.left = 100}, 1, 0},
              {960, 540, {.right = 48}, 0.9f, 0},
              {1920, 1080, {.top = 80}, 1000.f / 1080, -40}};
    for (const auto& each : cases) {
        ui.SetScreen(each.width, each.height, each.covered);
        ui.Step();
        EXPECT_FLOAT_EQ(stage.Scale().x, each.scale) << each.width;
        EXPECT_FLOAT_EQ(stage.Position().y, each.lift) << each.width;
    }
}

TEST_F(KitTest, ANamePicksTheFont) {
    const auto label = [&](const char* name, FontStyle style) {
        return kit.T(stage, name, 25, Align::Left, kWhite, style).Style();
    };
    EXPECT_EQ(label("Title", FontStyle::Normal).font, &LuxFonts::Display());
    EXPECT_EQ(label("Sub", FontStyle::Bold).font, &LuxFonts::Cond());
    EXPECT_EQ(label("Score", FontStyle::Normal).size, 28);  // 28.5, to the even one
    EXPECT_EQ(label("Other", FontStyle::Bold).font, &LuxFonts::BodyBold());
    // The font is bold already, so the style goes back to Normal instead of emboldening it twice.
    EXPECT_EQ(label("Other", FontStyle::Bold).style, FontStyle::Normal);
    EXPECT_EQ(kit.Btn(stage, "OK", kGreen, 36).Caption().FontSize(), 40);
}

TEST_F(KitTest, AButtonClicksAndShrinksInPlace) {
    Sfx::Init();
    int clicks = 0;
    Button& button = Place(kit.Btn(stage, "JOGAR", kGreen, 36), {100, 100, 400, 100}).OnClick([&] { ++clicks; });
    const Rect atRest = button.ScreenRect();

    // The pointer stays down during the wait, so the width is that of a held button: 400 * 0.95 =
    // 380.
    Input::Feed::PointerDown(atRest.Center());
    ui.Wait(0.5);
    EXPECT_NEAR(button.ScreenRect().width, 380, 0.5);
    EXPECT_NEAR(button.ScreenRect().Center().x, atRest.Center().x, 0.01);

    Input::Feed::PointerUp(atRest.Center());
    ui.Wait(0.5);
    // Compared exactly, since a small error left after each press would add up and make the button
    // drift.
    EXPECT_EQ(button.ScreenRect(), atRest);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.Sounds.Count("click"), 1);
}

TEST_F(KitTest, OverlaysStackUnderTheToastAndRestTheMenu) {
    auto& first = kit.AddOverlay<CountingPanel>(kit, "PRIMEIRO");
    auto& second = kit.AddOverlay<CountingPanel>(kit, "SEGUNDO");
    kit.ShowToast("Aviso");
    // The panels open in the reverse of the order they were added, and after the toast appeared.
    // The toast's text still comes last, and LastOpenOverlay doesn't go by the order of opening:
    // first opens last, yet second is the answer.
    second.Open();
    first.Open();
    ui.Step();
    EXPECT_THAT(ui.VisibleTexts(), testing::ElementsAre("PRIMEIRO", "Fechar", "Aviso"));
    EXPECT_EQ(kit.LastOpenOverlay(), &second);
    EXPECT_FALSE(kit.MenuVisible());

    ui.Tap("Fechar");
    // The tap and this call together must lead to a single OnClose on first.
    first.Close();
    // Read after closing, so an equal count one step later shows that a closed panel no longer
    // ticks.
    const int ticksWhileOpen = first.ticks;
    ui.Step();
    EXPECT_EQ(first.closed, 1);
    EXPECT_EQ(first.ticks, ticksWhileOpen);
    EXPECT_GT(second.ticks, ticksWhileOpen);
    EXPECT_TRUE(kit.MenuVisible());
    // Once the menu is back, its next refresh is due in about a second.
    EXPECT_NEAR(kit._nextRefresh - Clock::Now(), 1, 0.2);
}

// The first toast has had 3 s when the second replaces it. Were its timer kept, the second would
// vanish about half a second later; instead it is still there after 3.4 s and gone after 3.6 s,
// counted from its own start.
TEST_F(KitTest, ANewToastGetsItsFullTime) {
    kit.ShowToast("Primeiro");
    ui.Wait(3);
    kit.ShowToast("Segundo");
    ui.Wait(3.4);
    EXPECT_THAT(ui.VisibleTexts(), testing::ElementsAre("Segundo"));
    ui.Wait(0.2);
    EXPECT_THAT(ui.VisibleTexts(), testing::IsEmpty());
}

TEST_F(KitTest, APageRisesToTheSamePlaceEveryTime) {
    Node& page = Place(stage.Add("Page"), {0, 100, 500, 500});
    page.Attach<MenuFx::FadeSlideIn>();
    ui.Wait(0.1);
    // Hidden in the middle of its rise, the page must start again from 36 below its resting place,
    // -100 - 36 = -136. Taking the halfway position for the resting place would move the page a
    // little each time it is shown.
    page.Hide();
    page.Show();
    EXPECT_EQ(page.GroupAlpha(), 0);
    EXPECT_EQ(page.Position().y, -136);
    ui.Wait(0.4);
    EXPECT_EQ(page.GroupAlpha(), 1);
    EXPECT_EQ(page.Position().y, -100);
}

TEST_F(KitTest, ListsAndFieldsKeepTheirLimits) {
    const ScrollList list(stage, {0, 0, 400, 300});
    // Content shorter than the view is stretched to the view's 300.
    list.SetHeight(100, false);
    EXPECT_EQ(list.Content->Height(), 300);
    list.SetHeight(900, false);
    list.View->SetProgress(1);
    list.SetHeight(900, true);
    EXPECT_EQ(list.Content->Position(), Vec2(0, 0));

    const InputField& field = ExtraInput::Make(kit, stage, "Código", {500, 0, 400, 90}, 4);
    // Characters the field refuses don't use up its limit of 4. Cutting to four first would leave
    // "a-b " and then just "ab".
    ui.Type("Código", "a-b c12");
    EXPECT_EQ(field.Text(), "abc1");
}

TEST_F(KitTest, ShippedIconsDressTheBadgeTheArrowsAndTheCloseButton) {
    Image& bare = Place(kit.Img(stage, "Bare", kGreen), {0, 0, 40, 40});
    // No icon has been added at this point, so the badge must stay as it was.
    IconArt::Dot(bare);
    EXPECT_EQ(bare.Size(), Vec2(40, 40));

    const Testing::TempAssets assets;
    for (const char* name : {"notificacao", "acao_voltar", "acao_fechar"})
        assets.AddPicture("Icons/" + std::string(name), Bitmap(8, 8));

    Image& dot = Place(kit.Img(stage, "Dot", kGreen), {100, 100, 40, 40});
    const Vec2 centre = dot.ScreenRect().Center();
    IconArt::Dot(dot);
    // The icon makes the badge a quarter larger, 40 * 1.25 = 50, and it grows about its centre.
    EXPECT_EQ(dot.Size(), Vec2(50, 50));
    EXPECT_NEAR(glm::distance(dot.ScreenRect().Center(), centre), 0, 0.01);

    Button& back = Place(kit.Btn(stage, "VOLTAR", kSlate, 36), {200, 200, 120, 90});
    IconArt::ArrowButton(back, -1, 0.8f);
    EXPECT_FALSE(back.Caption().IsVisible());
    const Node* arrow = back.Child("Arrow");
    ASSERT_NE(arrow, nullptr);
    // The arrow is a square of 0.8 times the button's shorter side: 0.8 * 90 = 72.
    EXPECT_EQ(arrow->Size(), Vec2(72, 72));
    EXPECT_NEAR(glm::distance(arrow->ScreenRect().Center(), back.ScreenRect().Center()), 0, 0.01);
    Button& onwards = Place(kit.Btn(stage, "AVANÇAR", kSlate, 36), {400, 200, 120, 90});
    IconArt::ArrowButton(onwards, 1, 0.8f);
    EXPECT_TRUE(onwards.Caption().IsVisible());  // no "acao_avancar" was shipped

    const auto& panel = kit.AddOverlay<CountingPanel>(kit, "PAINEL");
    const Node* cross = panel.CloseButton->Child("X");
    ASSERT_NE(cross, nullptr);
    const Rect button = panel.CloseButton->ScreenRect();
    const Rect icon = cross->ScreenRect();
    // Measured against a button 500 units wide, so the check holds at whatever scale the panel is
    // drawn: an icon of 48 units, 18 from the left edge.
    EXPECT_NEAR(icon.width, 48 * button.width / 500, 0.01);
    EXPECT_NEAR(icon.x - button.x, 18 * button.width / 500, 0.01);
    EXPECT_NEAR(icon.Center().y, button.Center().y, 0.01);
}

TEST(KitTestStyle, ColoursShareMetalsAndSprites) {
    EXPECT_EQ(Lux::ButtonOf(Lux::Gold), Lux::Button(Lux::Metal::Gold));
    EXPECT_EQ(Lux::ButtonOf(kBlue), Lux::Button(Lux::Metal::Royal));
    EXPECT_EQ(Lux::ButtonOf({0.85, 0.25, 0.25}), Lux::Button(Lux::Metal::Ruby));
    EXPECT_EQ(Lux::ButtonOf(kSlate), Lux::ButtonOf({0.21, 0.25, 0.33}));
    EXPECT_NE(Lux::ButtonOf(kSlate), Lux::ButtonOf(kGreen));
    EXPECT_EQ(Lux::LabelOn(kWhite), Lux::GoldInk);
    EXPECT_EQ(Lux::LabelOn(Lux::Royal), kWhite);
}

TEST(KitTestStyle, ShippedArtReplacesThePaintedPieces) {
    Bitmap neutral(2, 1, {168, 168, 168, 200});
    neutral.At(1, 0) = {255, 0, 0, 255};
    const Testing::TempAssets assets;
    assets.AddPicture("UiArt/botao_neutro", neutral);
    assets.AddPicture("UiArt/painel_moldura", Bitmap(640, 8));
    assets.AddPicture("UiArt/painel_moldura_destaque", Bitmap(320, 8));

    const Sprite tinted = Lux::ButtonOf({0.2, 0.4, 0.2});
    // Grey 168 counts as full brightness, so the pixel takes the tint itself: 0.2 * 255 = 51 and
    // 0.4 * 255 = 102. Its alpha of 200 is kept, and the strongly coloured pixel beside it isn't
    // tinted at all.
    EXPECT_EQ(tinted.texture->Pixels().At(0, 0), (Color32{51, 102, 51, 200}));
    EXPECT_EQ(tinted.texture->Pixels().At(1, 0), neutral.At(1, 0));
    EXPECT_EQ(Lux::PackCard(false), Lux::Panel());
    EXPECT_EQ(Lux::PackCard(true), Lux::BoxSprite(Lux::Box::PackFeatured));
}

}  // namespace
}  // namespace Devaze::Game

/*
 * Defines scenes that show the platform's own widgets in many states: images, text, controls,
 * fields, and a playground to operate by hand. All but the playground build a Grid on a fitted
 * stage, where each call for a cell takes the next place, so the order of the calls is the order
 * on the page. The widgets hang from a canvas that the driver keeps, so they outlive the scene's
 * function and its Grid. Pointer input comes after the widget it aims at is in place.
 */
#include <fmt/core.h>

#include "platform/core/Log.h"
#include "support/ui/PlainWidgets.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace Plain;

constexpr Color kMuted = Color::Hex(0x93A1C8);

/// A 1920 × 1080 stage, shrunk where the screen is narrower than that.
Node& AddFittedStage(UiDriver& ui) {
    Image& page = AddPage(ui.Keep<Canvas>(0));
    Node& stage = page.Add("Stage");
    stage.SetSize({1920, 1080});
    // A page 1280 wide gives a scale of about 0.667, and one of 1920 or more gives 1. The height
    // has no say in it.
    stage.SetScale(Vec2(Clamp01(page.Width() / 1920)));
    return stage;
}

/// A titled page that hands out captioned cells, row by row.
class Grid {
public:
    Grid(UiDriver& ui, std::string_view title, int columns, int rows)
        : _columns(columns), _pitch(1840.f / columns, 940.f / rows), _stage(AddFittedStage(ui)) {
        AddLabel(_stage, title, {60, 30, 1800, 70}, 48).SetFontStyle(FontStyle::Bold).SetColor(kGold);
    }

    Node& Cell(std::string_view caption) {
        // The remainder picks the column and the integer division the row. With 6 columns the
        // eighth cell, at _cells = 7, is in column 1 and row 1, at about (366.7, 433.3). Nothing
        // stops a cell beyond the planned rows; it lands below them.
        const Vec2 corner = Vec2(60, 120) + _pitch * Vec2(_cells % _columns, _cells / _columns);
        ++_cells;
        AddLabel(_stage, caption, {corner.x, corner.y, _pitch.x, 36}, 22).SetColor(kMuted);
        // The caption takes the top 40 units of the pitch, and 40 across and 20 down stay free as
        // a gap, so at 6 × 3 a cell is about 266.7 × 253.3.
        return Add(_stage, caption, {corner.x, corner.y + 40, _pitch.x - 40, _pitch.y - 60});
    }

    /// A label over a panel that shows its rectangle.
    Label& TextCell(std::string_view caption, std::string_view text) {
        Node& cell = Cell(caption);
        const Rect whole{0, 0, cell.Width(), cell.Height()};
        return AddLabel(AddBox(cell, whole), text, whole);
    }

private:
    int _columns;
    Vec2 _pitch;
    Node& _stage;
    int _cells = 0;
};

/// A white disc with a gold rim and one blue quarter, at the top right, that shows which way it is turned.
TexturePtr Disc(int side, bool marked = true) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Taken at the pixel's centre, so a side of 256 gives -127.5 to 127.5 and the disc is
            // symmetrical.
            const Vec2 fromMiddle = Vec2(x, y) + 0.5f - side / 2.f;
            const float depth = side / 2.f - glm::length(fromMiddle);
            const Color face = marked && fromMiddle.x > 0 && fromMiddle.y > 0 ? kBlue : kWhite;
            // Depth is the distance in from the edge. The outermost pixel fades out by alpha, and
            // the gold gives way to the face one twelfth of the side in, about 21 pixels at 256.
            bitmap.At(x, y) = Color32::From(Lerp(kGold, face, depth - side / 12.f).WithAlpha(Clamp01(depth)));
        }
    }
    return Texture::Make(std::move(bitmap));
}

const Scene images("platform/images", [](UiDriver& ui) {
    Grid grid(ui, "Imagens", 6, 3);
    const Sprite disc = Disc(256);
    // Insets of 32 use up the whole 64 of the disc, leaving four quarter discs as corners. It is
    // unmarked, as a blue quarter would colour one corner only.
    const Sprite rounded(Disc(64, false), Insets::All(32));
    const auto picture = [&](std::string_view caption, Sprite sprite, Vec2 size = {200, 200}) -> Image& {
        Image& image = grid.Cell(caption).Add<Image>("Picture").SetSprite(std::move(sprite));
        image.SetSize(size);
        return image;
    };

    picture("Sólida", {}).SetColor(kBlue);
    picture("Esticada", disc, {260, 140});
    picture("Proporção mantida", disc, {260, 140}).SetKeepAspect();
    picture("Tingida, meio alfa", disc).SetColor({1, 0.4f, 0.4f, 0.5f});
    picture("Fatiada", rounded, {260, 160});
    // The height of 36 is less than the 64 that two corners need.
    picture("Fatiada, sem espaço", rounded, {260, 36});
    picture("Radial 30%", disc).SetRadialFill(0.3f);
    picture("Radial 80%, anti-horário", disc).SetRadialFill(0.8f, false);
    picture("Girada 30°", disc).SetRotation(30);
    picture("Espelhada", disc).SetScale({-1, 1});
    picture("Girada 60° em y", disc).SetYaw(60);
    picture("Escala zero", disc).SetScale(0);

    for (const Node::Mask mask : {Node::Mask::Rectangle, Node::Mask::Circle}) {
        Image& window = picture(mask == Node::Mask::Circle ? "Máscara circular" : "Máscara retangular", {});
        window.SetColor(kClear).SetMask(mask);
        // Reaches 50 past the 200 × 200 picture on each side, so the mask has something to cut.
        AddBox(window, {-50, -50, 300, 300}, kBlue);
        AddLabel(window, "Recortado pela máscara", {-30, 0, 300, 200}, 40);
    }
    Image& group = picture("Alfa do grupo", rounded);
    group.SetGroupAlpha(0.4f);
    AddButton(group, "Filho", {30, 60, 140, 80});
    AddBox(picture("Filho fora do pai", {}).SetColor(kPanel), {150, 150, 90, 70}, kGold);
});

const Scene textLayout("platform/text-layout", [](UiDriver& ui) {
    constexpr std::string_view kLong =
        "Fichas virtuais, sem valor em dinheiro. Só para maiores de 18 anos. Jogue com calma.";
    Grid grid(ui, "Disposição do texto", 4, 5);
    for (int align = 0; align < 9; ++align) {
        // The cast covers the values 0 to 8 of Align; the captions count from 1.
        grid.TextCell(fmt::format("Alinhamento {}", align + 1), "Ação\nna mesa").SetAlign(static_cast<Align>(align));
    }
    grid.TextCell("Quebra de linha", kLong).SetFontSize(26).SetWrap();
    grid.TextCell("Truncado", kLong).SetFontSize(44).SetAlign(Align::UpperLeft).SetWrap().SetTruncate();
    grid.TextCell("Transborda", "Mais largo do que a sua caixa").SetAlign(Align::Right).SetFontSize(31);
    grid.TextCell("Entrelinha 1,6", "Primeira\nSegunda").SetLineSpacing(1.6f);
    grid.TextCell("Melhor ajuste, curto", "POTE").SetBestFit(14, 90).SetAlign(Align::Center);
    grid.TextCell("Melhor ajuste, uma linha", "Confirmar 1.234.567 fichas agora").SetBestFit(14, 90);
    grid.TextCell("Melhor ajuste, com quebra", kLong).SetBestFit(14, 90).SetWrap();
    grid.TextCell("Palavra maior que a caixa", "Pneumoultramicroscopicossilicovulcanoconiótico").SetWrap();

    // The height starts at 0 and comes from fitHeight, which sizes the box to its two labels;
    // their own rectangles are left empty for the layout to fill.
    Image& stack = AddBox(grid.Cell("Pilha de altura preferida"), {0, 0, 420, 0});
    stack.SetVerticalLayout({.padding = Insets::All(10), .spacing = 6, .fitHeight = true});
    AddLabel(stack, "Ana", {}, 22).SetColor(kGold);
    AddLabel(stack, kLong, {}, 20).SetWrap();
});

const Scene textStyles("platform/text-styles", [](UiDriver& ui) {
    constexpr std::string_view kTagged = "<b>Forte</b> <color=#7CFC8A>+500</color> <size=18>agora</size>";
    Grid grid(ui, "Estilos do texto", 2, 6);
    grid.TextCell("Negrito", "Sequência de ases").SetFontStyle(FontStyle::Bold);
    grid.TextCell("Itálico", "Sequência de ases").SetFontStyle(FontStyle::Italic);
    grid.TextCell("Sombra", "NOCAUTE!").SetFontSize(56).SetColor(kGold).SetShadow(kBlack, {0, -4});
    grid.TextCell("Contorno", "NOCAUTE!").SetFontSize(56).SetOutline(kBlue, {2, 2});
    grid.TextCell("Marcação ligada", kTagged).SetMarkup();
    grid.TextCell("Marcação desligada", kTagged).SetFontSize(22);
    // Escaping keeps the tag in the name as plain letters, while the bold around it still applies.
    grid.TextCell("Nome escapado", "<b>Venceu:</b> " + EscapeMarkup("<size=90>Ana</size>")).SetMarkup();
    grid.TextCell("Marca desconhecida", "<b>2 <x> 3</b> e 1 < 2").SetMarkup();
    grid.TextCell("Tamanhos", "<size=12>12</size> <size=18>18</size> 30 <size=48>48</size> <size=72>72</size>")
        .SetMarkup();

    for (const char* name : {"Fonts/Cinzel", "Fonts/Barlow-Medium", "Fonts/BarlowCondensed-Bold"}) {
        Label& label = grid.TextCell(name, "Ação ♠♥♦♣ ✓ ▶◀ ●○■ ‹› → • … – — ª º ×").SetFontSize(34);
        if (const Font* font = Fonts::Load(name)) label.SetFont(*font);
    }
});

const Scene controls("platform/controls", [](UiDriver& ui) {
    Grid grid(ui, "Botões, deslizadores e listas", 5, 2);
    Node& buttons = grid.Cell("Botões");
    AddButton(buttons, "Normal", {0, 0, 320, 90});
    const Button& held = AddButton(buttons, "Pressionado", {0, 110, 320, 90});
    AddButton(buttons, "Desativado", {0, 220, 320, 90}).SetEnabled(false);

    for (const int value : {0, 35, 100}) {
        Slider& slider = AddSlider(grid.Cell(fmt::format("Deslizador em {}", value)), {0, 0, 90, 400});
        slider.SetRange(0, 100);
        slider.SetValue(value);
    }
    AddSlider(grid.Cell("Deslizador desativado"), {0, 0, 90, 400}).SetEnabled(false);

    for (const int percent : {0, 45, 100}) {
        // Dividing by a float matters: in whole numbers 45 / 100 would be 0.
        AddList(grid.Cell(fmt::format("Lista em {}%", percent)), {0, 0, 320, 400}, 12).SetProgress(percent / 100.f);
    }
    AddList(grid.Cell("Lista curta"), {0, 0, 320, 400}, 2);
    AddList(grid.Cell("Lista horizontal"), {0, 0, 320, 400}, 6, {ScrollOptions::Axis::Horizontal}).SetProgress(0.3f);

    // Pressed after everything is built, and not released, so the button is still held when the
    // scene is ready.
    Input::Feed::PointerDown(held.ScreenRect().Center());
    ui.Wait(0.2);
});

const Scene hoveredButton("platform/button-hovered", [](UiDriver& ui) {
    Grid grid(ui, "Botão sob o ponteiro", 4, 4);
    AddButton(grid.Cell("Normal"), "Jogar", {0, 0, 400, 90});
    Button& hovered = AddButton(grid.Cell("Destacado"), "Jogar", {0, 0, 400, 90});
    hovered.SetTints({.highlighted = kWhite.Shaded(1.3f)});
    Input::Feed::PointerMove(hovered.ScreenRect().Center());
    ui.Wait(0.2);
});

const Scene pulledList("platform/list-pulled", [](UiDriver& ui) {
    Grid grid(ui, "Lista puxada além do início", 3, 1);
    const Rect list = AddList(grid.Cell("Elástica"), {0, 0, 560, 800}, 30).ScreenRect();
    Input::Feed::PointerDown(list.Center());
    // From the centre to the y edge is half the list's height. The pointer stays down, so the list
    // is caught in the middle of the pull.
    Input::Feed::PointerMove({list.Center().x, list.y});
    ui.Wait(0.2);
});

/// One field of each kind, filled by typing. The one with several lines keeps the focus.
void FillFields(UiDriver& ui) {
    using Content = InputField::Content;
    constexpr Rect kLine{0, 0, 560, 76};
    // Several texts hold characters foreign to their kind, such as the dot and the letters for
    // Digits. They are typed and not set, so that they pass through the field's input handling.
    const std::tuple<const char*, Content, const char*> kKinds[] = {
        {"Padrão", Content::Standard, "ação <b>e</b> coração"},
        {"Alfanumérico", Content::Alphanumeric, "AB-12 cd"},
        {"E-mail", Content::Email, "ana @@exemplo.com"},
        {"Senha", Content::Password, "segredo"},
        {"Dígitos", Content::Digits, "1.500 fichas"},
        {"Texto longo", Content::Standard, "Um texto bem mais longo do que o campo que o mostra"}};

    Grid grid(ui, "Campos de texto", 3, 3);
    AddField(grid.Cell("Vazio"), "Escreva aqui...", kLine);
    AddField(grid.Cell("Desativado"), "", kLine).SetText("Só leitura").SetEnabled(false);
    for (const auto& [caption, content, typed] : kKinds) {
        ui.Type(AddField(grid.Cell(caption), "", kLine).SetContent(content), typed);
    }
    // Must stay last: the selection scene sends its keys straight after this function, to the
    // field that has the focus.
    InputField& lines = AddField(grid.Cell("Várias linhas"), "", {0, 0, 560, 170}).SetMultiline();
    lines.Find<Label>()->SetAlign(Align::UpperLeft);
    ui.Type(
        lines,
        "Olá!\nConte o que aconteceu.\nO texto quebra na largura do campo e rola para acompanhar o cursor até a última "
        "linha.");
}

const Scene fields("platform/fields", [](UiDriver& ui) { FillFields(ui); });

const Scene fieldSelection("platform/field-selection", [](UiDriver& ui) {
    FillFields(ui);
    ui.PressKey(Key::Left);
    ui.PressKey(Key::Up, true);
    ui.PressKey(Key::Up, true);
});

const Scene fieldScrolled("platform/field-scrolled", [](UiDriver& ui) {
    FillFields(ui);
    // The tap finds the field by a piece of its text, so this must match the last entry of kKinds.
    ui.Tap("Um texto bem mais longo");
    ui.PressKey(Key::End);
});

/// To try by hand or from a script: what happens goes to the status line and to the log. On a 1920 × 1080 screen the
/// button is around (300, 200) from the top left, the field around (300, 400) and the list around (1200, 550).
const Scene playground("platform/playground", [](UiDriver& ui) {
    Node& page = AddFittedStage(ui);
    // Handlers copy this lambda, as they run after the scene's function has returned.
    const auto report =
        [status = Ref(AddLabel(page, "Toque, arraste e digite", {100, 40, 1700, 70}, 40))](const std::string& text) {
            status->SetText(text);
            Log::Info(text);
        };

    // Kept by the driver because the click handler holds a reference to it; a local would be gone
    // by the first click.
    int& clicks = ui.Keep<int>(0);
    AddButton(page, "Toque aqui", {100, 150, 600, 100}).OnClick([report, &clicks] {
        report(fmt::format("Cliques: {}", ++clicks));
    });
    InputField& field = AddField(page, "Escreva aqui...", {100, 350, 600, 100});
    field.Submitted.Add([report](const std::string& text) { report("Enviado: " + text); });

    ScrollView& list = AddList(page, {900, 150, 600, 800}, 40);
    list.DragBegan.Add([report] { report("Lista arrastada"); });
    for (const auto& row : list.Content().Children()) {
        // The name is copied into the handler, which therefore needs nothing from the loop once it
        // has ended.
        row->Find<Button>()->OnClick([report, name = row->Name()] { report("Escolhida: " + name); });
    }
});

}  // namespace
}  // namespace Devaze::Testing

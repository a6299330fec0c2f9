/*
 * Builds the profile page's widgets at set positions and ties its buttons to the page or the root.
 * Fixed texts are filled in here, while changing ones are left for the page's show functions,
 * which write through the references stored by these builders. The builders must therefore have
 * run before anything is shown or cleared.
 */
#include "root/Dot.h"
#include "social/profile/ItemShelf.h"
#include "social/profile/ProfilePage.h"
#include "ui/Formats.h"
#include "ui/kit/ExtraInput.h"

namespace Devaze::Game {

void ProfilePage::BuildIdentity() {
    constexpr int kNameLength = 16;
    constexpr ExtraInput::Look kNameLook{.textSize = 44, .hintSize = 44, .align = Align::Center, .background = kWhite};

    Place(_app.T(Root, "Title", 56, Align::Left, PageStyle::Gold), {80, 148, 400, 80}).SetText("PERFIL");
    _big = Place(_app.Img(Root, "BigAvatar", kWhite), {292, 248, 216, 216}).SetKeepAspect();
    _bigRing = Place(_app.Img(Root, "BigRing", _app.RingSprite(), PageStyle::Gold), {280, 236, 240, 240});
    _name = ExtraInput::Make(_app, Root, "Seu nome", {80, 510, 440, 100}, kNameLength, kNameLook);
    _name->SetContent(InputField::Content::Standard).SetSprite(Lux::Well());
    // Name and avatar are read at the click, so the text as typed and the avatar last picked are
    // what gets sent.
    Place(_app.Btn(Root, "Salvar", kGreen, 40), {540, 510, 180, 100}).OnClick([this] {
        _app.SaveProfile(_name->Text(), _selected);
    });
    _message = Place(_app.T(Root, "Message", 30, Align::Center, kWhite), {80, 620, 640, 44}).SetBestFit(18, 30);
}

void ProfilePage::BuildLevel() {
    _level = Place(_app.T(Root, "Level", 44, Align::Left, kWhite, FontStyle::Bold), {80, 690, 300, 60});
    _xpText = Place(_app.T(Root, "Xp", 30, Align::Right, kWhite.WithAlpha(0.65f)), {340, 698, 380, 50});
    Node& bar = Place(_app.Img(Root, "XpBar", kWhite.WithAlpha(0.14f), true), {80, 766, XpBarW, 34});
    // Starts without width; Show sets the width from the level's progress.
    _xpFill = Place(_app.Img(bar, "Fill", PageStyle::Gold, true), {0, 0, 0, 34});

    const auto addWell = [this](std::string_view name, float y, int size, Color color) -> Label& {
        Node& well = Place(_app.Well(Root, name), {80, y, 640, 80});
        return Stretch(_app.T(well, "Text", size, Align::Center, color, FontStyle::Bold));
    };
    _titleText = addWell("TitleWell", 830, 30, Lux::GoldLight);
    _ticketText = addWell("TicketWell", 930, 28, Lux::Ink);
}

void ProfilePage::BuildItems() {
    const auto tapped = [this](std::string_view kind, const ItemViewDto& item) { OnSlot(kind, item); };
    std::vector<std::string> tabNames;
    for (const ItemShelf::Kind& kind : ItemShelf::Kinds) {
        tabNames.emplace_back(kind.tabName);
        // A shelf's click handlers hold its address, so it lives behind a unique_ptr and stays put
        // when the vector grows. Tab names and shelves are added in the same order, which lets a
        // tab's index pick its shelf.
        _shelves.push_back(std::make_unique<ItemShelf>(_app, Root, kind, tapped));
    }
    _tabs = TabStrip(_app, Root, tabNames, ItemShelf::Tabs, [this](int tab) { SetCategory(tab); });
    _info = Place(_app.T(Root, "Info", 28, Align::Left, Lux::Muted), {780, 548, 1060, 44}).SetWrap().SetBestFit(18, 28);
}

void ProfilePage::BuildStats() {
    // The order must match the names that ShowStats binds to _statValues.
    constexpr std::array kLabels{"Mãos jogadas", "Vitórias",   "Taxa de vitória",
                                 "Maior pote",   "Melhor mão", "Experiência (XP)"};
    Place(_app.T(Root, "Heading", 32, Align::Left, kWhite.WithAlpha(0.7f)), {780, 600, 700, 50})
        .SetText("ESTATÍSTICAS");
    for (int i = 0; i < Count(kLabels); ++i) {
        // Rows of three: card 4 falls in column 1 of row 1, at x = 780 + 360 = 1140 and y = 660 +
        // 150 = 810.
        Node& card =
            Place(_app.Card(Root, "Stat" + std::to_string(i)), {780 + i % 3 * 360, 660 + i / 3 * 150, 340, 134});
        _statValues[i] = Place(_app.T(card, "Value", 44, Align::Left, PageStyle::Gold), {24, 10, 300, 66});
        Place(_app.T(card, "Label", 28, Align::Left, kWhite.WithAlpha(0.6f)), {24, 80, 300, 40}).SetText(kLabels[i]);
    }
}

void ProfilePage::BuildLinks() {
    Node& card = Place(_app.Card(Root, "Referral"), {780, 984, 1060, 86});
    // Capturing by reference works because add is called only inside this function. The click
    // handlers, which live on, capture just the page.
    const auto add = [&](std::string_view label, float x, float width, Color color,
                         std::function<void()> open) -> Button& {
        return Place(_app.Btn(card, label, color, 24), {x, 13, width, 60}).OnClick(std::move(open));
    };
    add("INDICAR", 12, 176, {0.55f, 0.32f, 0.8f}, [this] { _app.OpenReferralPanel(); });
    Button& achievements = add("CONQUISTAS", 198, 206, kAmber, [this] { _app.OpenAchievements(); });
    add("MINHAS MÃOS", 414, 206, kBlue, [this] { _app.OpenHands(); });
    add("AMIGOS E MESAS", 630, 244, kGreen, [this] { _app.OpenFriends(); });
    Button& album = add("ÁLBUM", 884, 164, {0.78f, 0.3f, 0.42f}, [this] { _app.OpenAlbum(); });
    // Straddles the button's upper right corner: it ends at 182 + 26 = 208 on a button 206 wide,
    // and starts 8 above it.
    _achDot = AddDot(_app, achievements, {182, -8, 26, 26});
    _albumDot = AddDot(_app, album, {140, -8, 26, 26});
}

}  // namespace Devaze::Game

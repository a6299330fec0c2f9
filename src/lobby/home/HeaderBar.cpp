/*
 * Lays out the player's picture, name, level, progress bar and chip count, and a plus button that
 * opens the shop. The constructor ends in Clear, so the bar starts with placeholders. ShowProfile
 * and ShowChips then fill separate parts, in either order, and Clear empties both again.
 */
#include "lobby/home/HeaderBar.h"

#include "root/LevelProgress.h"
#include "ui/Formats.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/ChipSet.h"
#include "ui/catalog/Collection.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

// Shared by the bar's background and its fill, so that full progress covers the bar exactly.
constexpr float kXpWidth = 230;

}  // namespace

HeaderBar::HeaderBar(RootContext& app, Node& stage) : _app(app) {
    _avatarImage = Place(app.Img(stage, "Avatar", kWhite), {37, 19, 86, 86}).SetKeepAspect();
    _avatarFrame = Place(app.Img(stage, "AvatarFrame", kWhite), {30, 12, 100, 100});
    _nameText = Place(app.T(stage, "Name", 30, Align::Left, Lux::Ink, FontStyle::Bold), {148, 14, 340, 46});
    _nameText->SetBestFit(16, 30);
    _levelText = Place(app.T(stage, "Level", 26, Align::Left, Lux::Gold, FontStyle::Bold), {148, 58, 340, 34});
    SetCondensed(_levelText, true, 1.12f);

    Image& xpBar = Place(app.Img(stage, "XpBg", kWhite.WithAlpha(0.14f), true), {148, 96, kXpWidth, 9});
    _xpFill = app.Img(xpBar, "XpFill", Lux::GoldLight, true);
    // Anchored along the bar's left edge from bottom to top, with the pivot on the left: the
    // height follows the bar and a new width grows to the right.
    _xpFill->SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    _xpFill->SetPivot(Anchor::Left);

    Image& pill = Place(app.Img(stage, "ChipsPill", Lux::Capsule()), {1390, 24, 420, 76});
    Place(app.Img(pill, "ChipIcon", ChipSet::SpriteAt(9, 128, false)), {12, 9, 58, 58});
    _chipsText = Place(app.T(pill, "Chips", 48, Align::Right, Lux::GoldLight, FontStyle::Bold), {80, 0, 310, 76});

    Button& plus = Place(stage.Add<Button>("Plus"), {1816, 28, 68, 68});
    plus.SetSprite(app.CircleSprite()).SetColor(Lux::Gold);
    Stretch(app.T(plus, "Label", 52, Align::Center, {0.18f, 0.11f, 0}, FontStyle::Bold)).SetText("+");
    plus.OnClick([&app] {
        Sfx::Play(Sfx::Kind::Click, 0.7f);
        app.GoTo(TabShop);
    });
    // Has to come last, as it uses the widgets made above.
    Clear();
}

void HeaderBar::ShowProfile(const ProfileDto& profile) {
    // Show is needed because Clear hides the picture.
    _avatarImage->SetSprite(Avatars::SpriteOf(Avatars::Seed(profile.avatar, _app.UserId()), 160)).Show();
    // Once the collection has its items, its frame wins over the one in the profile.
    _app.ApplyFrame(_avatarFrame, Collection::Items() ? Collection::Frame() : profile.frame, Lux::Gold);
    _nameText->SetText(SafeText::Name(profile.name));
    _levelText->SetText("NÍVEL " + std::to_string(profile.level));
    // The height is 0 because the anchors already stretch it. A progress of 0.5 gives a width of
    // 115.
    _xpFill->SetSize({kXpWidth * LevelProgress(profile), 0});
}

void HeaderBar::ShowChips(int chips) {
    _chipsText->SetText(PageStyle::Chips(chips));
}

void HeaderBar::Clear() {
    _avatarImage->Hide();
    _app.ApplyFrame(_avatarFrame, "", Lux::Gold);
    _nameText->SetText("");
    _levelText->SetText("");
    _xpFill->SetSize({0, 0});
    _chipsText->SetText("...");
}

}  // namespace Devaze::Game

/*
 * Draws the portrait and the name that list rows for players and clubs share. A PlayerRow builds
 * its card once, and ShowPlayer then turns the avatar and the user id into a seed for the
 * portrait. Faces go through PaintSoon, with a callback that sets the picture and its ring
 * together, while a ready picture is set directly.
 */
#include "social/PlayerRow.h"

#include "ui/Formats.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/PaintSoon.h"

namespace Devaze::Game {

Portrait::Portrait(const UiKit& app, Node& parent, Rect area, float ringMargin) : _app(&app) {
    _picture = Place(app.Img(parent, "Avatar", kWhite), area).SetKeepAspect();
    // The margin is added on both sides: a picture 68 wide with a margin of 9 gets a ring 86 wide.
    _ring = Place(app.Img(parent, "Frame", kWhite), {area.x - ringMargin, area.y - ringMargin,
                                                     area.width + 2 * ringMargin, area.height + 2 * ringMargin});
    Hide();
}

void Portrait::ShowFace(int seed, const std::string& frameId) const {
    constexpr int kFacePixels = 96;
    const bool painted =
        Avatars::IsPainted(seed, kFacePixels) && (frameId.empty() || Collection::IsIconPainted("frame", frameId));
    // A portrait that is shown again must not keep the ring of its previous player, above all when
    // the new one wears no frame.
    _ring->Hide();
    // Captures copies of the members instead of `this`, because rows are often local objects that
    // are gone once the list is built, while the nodes live on.
    PaintSoon::Show(*_picture, painted, [app = _app, ring = _ring, seed, frameId](Image& picture) {
        picture.SetSprite(Avatars::SpriteOf(seed, kFacePixels)).Show();
        if (frameId.empty() || !ring) return;
        app->ApplyFrame(*ring, frameId, kWhite);
        ring->Show();
    });
}

void Portrait::ShowPicture(Sprite picture) const {
    // Drops a face still waiting to be painted, which could otherwise replace this picture later.
    PaintSoon::Forget(*_picture);
    _picture->SetSprite(std::move(picture)).Show();
    _ring->Hide();
}

void Portrait::Hide() const {
    PaintSoon::Forget(*_picture);
    _picture->Hide();
    _ring->Hide();
}

PlayerRow::PlayerRow(const UiKit& app, Node& parent, Rect area, const Layout& layout, bool highlight) {
    Card = Place(parent.Add<Button>("Row"), area);
    Card->SetSprite(Lux::Panel(highlight));
    Card->SetTints(StateTints::None());
    Face = Portrait(app, Card, layout.portrait);
    Name = AddName(app, Card, layout.nameSize, layout.name);
}

void PlayerRow::ShowPlayer(const std::string& userId, const std::string& name, int avatar, const std::string& frame,
                           std::string_view suffix) const {
    Face.ShowFace(Avatars::Seed(avatar, userId), frame);
    Name->SetText(SafeText::Name(name).append(suffix));
}

Label& AddName(const UiKit& app, Node& parent, int size, Rect area) {
    // The text may shrink to half its size, so 32 goes down to 16.
    return Place(app.T(parent, "Name", size, Align::Left, kWhite), area).SetBestFit(size / 2, size);
}

std::string Points(int points) {
    return PageStyle::Chips(points) + " pts";
}

}  // namespace Devaze::Game

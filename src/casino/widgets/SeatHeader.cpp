/*
 * Lays out a seat's avatar, ring, frame, name and status under one root, and fills in the face on
 * request. The name and status labels are public, and showing a face leaves their text as it was.
 */
#include "casino/widgets/SeatHeader.h"

#include "casino/widgets/CasinoText.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {

SeatHeader::SeatHeader(UiKit& app, Node& parent, std::string_view name, Vec2 topLeft) : _app(&app) {
    Root = Place(parent.Add(name), {topLeft.x, topLeft.y, 300, 80});
    _avatar = Place(app.Img(Root, "Avatar", kWhite), {8, 8, 64, 64}).SetKeepAspect();
    Ring = Place(app.Img(Root, "Ring", app.RingSprite(), kYellow), {4, 4, 72, 72});
    _frame = Place(app.Img(Root, "Frame", kWhite), {0, 0, 80, 80});
    Name = Place(ShadowText(app, Root, "Name", 30, Align::Left), {88, 4, 208, 40}).SetBestFit(18, 30);
    Status = Place(ShadowText(app, Root, "Status", 24, Align::Left), {88, 42, 208, 34}).SetBestFit(16, 24);
    Hide();
}

void SeatHeader::ShowFace(int avatar, const std::string& userId, const std::string& frameId, Color ringColor) {
    Root->Show();
    // Faces and frames are cached, and an image ignores the sprite it has already.
    _avatar->SetSprite(Avatars::SpriteOf(Blocklist::AvatarSeed(avatar, userId), 128));
    // Frame and ring exclude each other: an empty frame id hides the frame and shows the ring. The
    // ring is coloured either way, but seen only without a frame.
    const bool framed = !frameId.empty();
    if (framed) _app->ApplyFrame(_frame, frameId, kWhite);
    _frame->SetActive(framed);
    Ring->SetColor(ringColor).SetActive(!framed);
}

}  // namespace Devaze::Game

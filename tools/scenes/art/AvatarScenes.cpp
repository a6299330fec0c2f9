/*
 * Draws contact sheets of avatars: the numbered ones, ones derived from user ids, and the frames
 * around them. An avatar is picked through a seed, made either from a number or, with number 0,
 * from a user id. The seed then yields a sprite for the sheet.
 */
#include "tools/scenes/Scene.h"
#include "tools/scenes/Sheet.h"
#include "ui/art/AvatarArt.h"
#include "ui/catalog/Avatars.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

// One size serves both the drawing and the cell, so the picture is shown at the size it was made
// for.
void AddAvatar(Sheet& sheet, std::string_view caption, int seed, int size) {
    sheet.Add(caption, Avatars::SpriteOf(seed, size), Vec2(size));
}

const Scene numbered("art/avatars", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("Avatars");
    for (int number = 1; number <= Avatars::Count; ++number) {
        AddAvatar(sheet, std::to_string(number), Avatars::Seed(number, ""), 210);
    }
});

const Scene seeded("art/avatars-seeded", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("Avatars drawn from user ids");
    for (int player = 1; player <= 55; ++player) {
        const std::string userId = "player-" + std::to_string(player);
        AddAvatar(sheet, userId, Avatars::Seed(0, userId), 156);
    }
});

const Scene frames("art/avatar-frames", [](UiDriver& ui) {
    constexpr int kSize = 280;
    Sheet& sheet = ui.Keep<Sheet>("Avatar frames");
    int number = 0;
    for (const std::string_view id : ProcTex::FrameIds) {
        Node& cell = sheet.Cell(id.empty() ? "unknown id" : id, Vec2(kSize));
        // The number goes up before use, so the first frame holds avatar 1. The portrait is 40
        // smaller than the frame and is added first, which puts the frame over it.
        const Sprite portrait = Avatars::SpriteOf(Avatars::Seed(++number, ""), 240);
        sheet.Img(cell, "Portrait", portrait).SetSize(Vec2(240));
        sheet.Img(cell, "Frame", ProcTex::AvatarFrame(kSize, id)).SetSize(Vec2(kSize));
    }
});

}  // namespace
}  // namespace Devaze::Testing

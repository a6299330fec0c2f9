/*
 * Checks what a DrawList costs, in draw calls, atlas entries and atlas pages, without rendering a
 * pixel. Pictures and glyphs go into the one shared atlas, which outlives each test, so the tests
 * compare its entry count and generation with values taken beforehand. Layer's invalid flag tells
 * whether a draw asked for another frame.
 */
#include "platform/gfx/DrawList.h"

#include <gtest/gtest.h>

#include "platform/gfx/Atlas.h"
#include "platform/gfx/Layer.h"

namespace Devaze::Platform {
namespace {

// The nine numbers are three columns: the x axis, the y axis, and the origin with its depth of 1.
Placement At(float x, float y, float scale = 1) {
    return {scale, 0, 0, 0, scale, 0, x, y, 1};
}

TEST(DrawListTest, PanelsPicturesLabelsAndClipsShareOneDrawCall) {
    TextLayout name;
    name.Build("Jogador 12.500", {.size = 20}, {});
    DrawList list;
    for (int cell = 0; cell < 300; ++cell) {
        // 15 columns of 128 and 20 rows of 54 tile 1920 by 1080, so no cell falls off a screen of
        // that size.
        const int column = cell % 15, row = cell / 15;
        const Placement placement = At(column * 128, row * 54);
        list.SetClip(DrawList::Clip{{placement[2].x, placement[2].y, 100, 50}});
        list.AddQuad(nullptr, kBlack, placement, {0, 0, 128, 54});
        // A new texture for each cell: the single draw call cannot come from drawing the same
        // picture again.
        list.AddQuad(Texture::Make(Bitmap(256, 256)), kWhite, placement, {0, 0, 48, 48});
        list.AddText(name, kWhite, placement * At(10, 40));
    }
    EXPECT_EQ(list.DrawCalls(), 1);
}

TEST(DrawListTest, WhatCannotBeSeenCostsNothing) {
    TextLayout text;
    text.Build("Pote", {.size = 20}, {});
    const TexturePtr picture = Texture::Make(Bitmap(8, 8));
    DrawList list;
    const auto add = [&](const Placement& placement, Color color) {
        list.AddQuad(picture, color, placement, {0, 0, 10, 10});
        list.AddText(text, color, placement);
    };
    add(At(100, 100), kClear);
    // In turn: off to the side, too far along y, scaled to nothing, not a number, infinite, and at
    // depth -1, behind the viewer.
    for (const Placement& unseen :
         {At(-500, 100), At(100, 5000), At(100, 100, 0), At(NAN, 100), At(100, 100, INFINITY), At(100, 100) * -1.f}) {
        add(unseen, kWhite);
    }
    // A negative width makes the clip empty, so even a quad inside the screen adds nothing.
    list.SetClip(DrawList::Clip{{100, 100, -5, 20}});
    add(At(100, 100), kWhite);
    EXPECT_EQ(list.DrawCalls(), 0);
}

TEST(DrawListTest, AnAnimatedScaleUsesAFewSizesAndEndsWithOneSharpFrame) {
    TextLayout text;
    text.Build("A", {.size = 60}, {});
    DrawList list;
    const auto draw = [&](float scale) {
        // Clears the flag left by the previous draw, so a later check speaks for the last draw
        // alone.
        Layer::TakeInvalid();
        list.Clear();
        list.AddText(text, kWhite, At(500, 500, scale));
    };
    const auto& entries = Atlas::Shared().Entries();
    const size_t before = entries.size();
    // The size runs from 30 to 90 over 201 frames. A glyph made for each would flood the atlas.
    for (int frame = 0; frame <= 200; ++frame) draw(0.5f + frame / 200.f);
    EXPECT_LE(entries.size() - before, 5u);
    EXPECT_TRUE(Layer::TakeInvalid());

    // Repeating the last scale means the animation has stopped, so the glyph is now made at its
    // true size, 60 * 1.5 = 90.
    draw(1.5f);
    EXPECT_EQ(std::get<Atlas::GlyphEntry>(entries.back().content).image.size, 90);
    EXPECT_FALSE(Layer::TakeInvalid());
}

TEST(DrawListTest, TheAtlasStaysBoundedAndKeepsAFullFrameThatRepeats) {
    DrawList list;
    for (int frame = 0; frame < 200; ++frame) {
        list.Clear();
        list.AddQuad(Texture::Make(Bitmap(500, 500)), kWhite, At(0, 0), {0, 0, 500, 500});
        ASSERT_LE(Atlas::Shared().PageCount(), 10);
    }

    // The pictures are kept alive and drawn in every frame. One fresh start may be needed to fit
    // them, but if each frame caused another, the atlas would be refilled without end.
    std::vector<TexturePtr> pictures(60);
    for (TexturePtr& picture : pictures) picture = Texture::Make(Bitmap(500, 500));
    const int generation = Atlas::Shared().Generation();
    for (int frame = 0; frame < 10; ++frame) {
        list.Clear();
        for (const TexturePtr& picture : pictures) list.AddQuad(picture, kWhite, At(0, 0), {0, 0, 500, 500});
    }
    EXPECT_LE(Atlas::Shared().Generation(), generation + 1);
}

}  // namespace
}  // namespace Devaze::Platform

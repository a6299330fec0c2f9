#include "ui/catalog/Avatars.h"

#include <fmt/core.h>

#include "ui/art/ArtCache.h"
#include "ui/art/AvatarArt.h"
#include "ui/art/AvatarLook.h"

namespace Devaze::Game::Avatars {
namespace {

/// A screen shows at most about a hundred faces at once: a friends page of fifty friends and their requests, a ranking
/// page, a table of nine with its chat. Room for those with a margin lets a player go back to the last screens without
/// a repaint, and keeps some 8 MB at the table's 128 pixels however many players an evening brings.
constexpr int kPlayerFaces = 128;

/// The numbered avatars, which the app's own pages offer and show: a few sizes of each, kept for the process.
ArtCache<TexturePtr, std::pair<int, int>> NumberedFaces;
/// Faces painted from any other seed, which the server's user ids and avatar numbers decide.
ArtCache<TexturePtr, std::pair<int, int>> PlayerFaces(kPlayerFaces);

bool IsNumbered(int seed) {
    const int number = ProcTex::AvatarNumberOf(seed);
    return number >= 1 && number <= Count;
}

ArtCache<TexturePtr, std::pair<int, int>>& CacheOf(int seed) {
    return IsNumbered(seed) ? NumberedFaces : PlayerFaces;
}

}  // namespace

int Seed(int avatar, std::string_view userId) {
    if (avatar <= 0) return ProcTex::StableHash(userId);
    return static_cast<int>(static_cast<uint32_t>(avatar) * ProcTex::CuratedSeedStep + ProcTex::CuratedSeedBase);
}

TexturePtr Texture(int seed, int size) {
    auto& cache = CacheOf(seed);
    return cache.Get({seed, size}, [&] {
        const TexturePtr shipped = LoadImage(seed, size);
        return shipped ? shipped : ProcTex::Avatar(seed, size);
    });
}

Sprite SpriteOf(int seed, int size) {
    return ProcTex::Plain(Texture(seed, size));
}

bool IsPainted(int seed, int size) {
    return CacheOf(seed).Has({seed, size});
}

TexturePtr LoadImage(int seed, int size) {
    const int number = ProcTex::AvatarNumberOf(seed);
    if (number < 1 || number > Count) return nullptr;
    const TexturePtr picture = Platform::Texture::Load(fmt::format("Avatars/avatar_{:02}", number));
    return picture ? CircleCrop(picture->Pixels(), size) : nullptr;
}

TexturePtr CircleCrop(const Bitmap& source, int size) {
    const int side = std::min(source.Width(), source.Height());
    const Vec2 window = static_cast<float>(side) / Vec2(source.Width(), source.Height());
    const Vec2 corner = (1.f - window) / 2.f;

    // A sample blends two texels each way, so a larger picture needs several per pixel to shrink without jaggies.
    const int samples = CeilToInt(side / (2.0 * size));
    const Vec2 step = window / static_cast<float>(size * samples);
    const float radius = size / 2.f;
    return ProcTex::Make(size, size, [&](int x, int y) {
        Color sum;
        for (int row = y * samples; row < (y + 1) * samples; ++row) {
            for (int column = x * samples; column < (x + 1) * samples; ++column) {
                sum = sum + source.Sample(corner.x + step.x * (column + 0.5f), corner.y + step.y * (row + 0.5f));
            }
        }
        const float fromCentre = ProcTex::Length(x + 0.5f - radius, y + 0.5f - radius);
        return (sum * (1.f / (samples * samples))).WithAlpha(Clamp01(radius - fromCentre));
    });
}

}  // namespace Devaze::Game::Avatars

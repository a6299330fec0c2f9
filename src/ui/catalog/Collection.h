#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

namespace Devaze::Net {
struct ItemsDto;
}

/// The items that the player owns and has equipped, as the server last told them, and the pictures of items.
namespace Devaze::Game::Collection {

/// The items were replaced or forgotten.
inline Event<> Changed;
inline Event<> AlbumNewChanged;

/// Null until the items have been loaded. A record that was handed out never changes.
std::shared_ptr<const ItemsDto> Items();
/// Stores the items without raising `Changed`.
void SetItems(ItemsDto items);
void Set(ItemsDto items);
/// Forgets the items and the album's mark. Raises only `Changed`.
void Reset();

// The ids of what is equipped: empty for the default, and until the items have been loaded.
std::string CardBack();
std::string Frame();
std::string Title();
std::string Felt();

/// The album holds a sticker that the player has not seen.
bool AlbumNew();
void SetAlbumNew(bool isNew);

/// Empty for a title that the items do not list.
std::string TitleName(std::string_view id);
/// How many tickets the player has for that kind of tournament.
int Tickets(std::string_view tournamentId);

// Pictures, made once per id and kept while they are among the last few dozen asked for.
TexturePtr CardBackTexture(std::string_view id);
Sprite CardBackSprite(std::string_view id);
TexturePtr FrameTexture(std::string_view id);
Sprite FrameSprite(std::string_view id);
Sprite FeltSprite(std::string_view id);
Sprite TicketSprite(std::string_view tournamentId);

struct Icon {
    Sprite sprite;
    float aspect = 1;  ///< width over height
};

/// The picture of a "frame", "cardback", "felt", "avatar" or "ticket". Any other item has an empty sprite.
Icon IconOf(std::string_view kind, std::string_view id);
/// Whether `IconOf` would paint nothing.
bool IsIconPainted(std::string_view kind, std::string_view id);

/// Forgets the pictures. Those on screen stay alive.
void ClearCache();

}  // namespace Devaze::Game::Collection

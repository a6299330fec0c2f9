#pragma once

#include "net/records/ItemRecords.h"
#include "ui/Prelude.h"

/// What the player is told about an item that they do not own yet. An unknown track counts as the free pass.
namespace Devaze::Game::ItemTracks {

/// The word or two on the item's cell. The list of titles has room for a longer one.
std::string TrackTag(const ItemViewDto& item, bool titleList);
Color TagColor(const ItemViewDto& item);
/// How to come by it.
std::string TrackHint(std::string_view kind, const ItemViewDto& item);

}  // namespace Devaze::Game::ItemTracks

/*
 * Keeps the player's latest item record as one shared, immutable object, with indexes for finding
 * titles and tickets by id. Storing a new record replaces the object and rebuilds both indexes,
 * and listeners hear of it through events. The album's mark is kept separately and has its own
 * event.
 */
#include "ui/catalog/Collection.h"

#include "net/records/ItemRecords.h"
#include "platform/core/ProcessState.h"
#include "ui/KeyIndex.h"

namespace Devaze::Game::Collection {
namespace {

std::shared_ptr<const ItemsDto> owned;
/// Of `owned`, made with it: the lobby looks up the tickets of thousands of tournaments at every update.
KeyIndex<std::string> titlesById;
KeyIndex<std::string> ticketsById;
bool albumNew = false;

// Raises no event, so a process restart clears the state silently, while Reset adds the
// notification.
void Forget() {
    owned.reset();
    titlesById = {};
    ticketsById = {};
    albumNew = false;
}

const ProcessState forgetOnRestart(Forget);

std::string Equipped(std::string EquippedDto::* slot) {
    return owned ? owned->equipped.*slot : "";
}

}  // namespace

std::shared_ptr<const ItemsDto> Items() {
    return owned;
}

void SetItems(ItemsDto items) {
    // A new object is made instead of changing the old one, so holders of an earlier record keep
    // it intact. The indexes are built from the stored record and must follow this line.
    owned = std::make_shared<const ItemsDto>(std::move(items));
    titlesById = KeyIndex(owned->titles, &ItemViewDto::id);
    ticketsById = KeyIndex(owned->tickets, &TicketViewDto::id);
}

void Set(ItemsDto items) {
    SetItems(std::move(items));
    Changed.Raise();
}

void Reset() {
    Forget();
    Changed.Raise();
}

std::string CardBack() {
    return Equipped(&EquippedDto::cardback);
}

std::string Frame() {
    return Equipped(&EquippedDto::frame);
}

std::string Title() {
    return Equipped(&EquippedDto::title);
}

std::string Felt() {
    return Equipped(&EquippedDto::felt);
}

bool AlbumNew() {
    return albumNew;
}

void SetAlbumNew(bool isNew) {
    // Raises the event only when the mark flips; setting true twice notifies once.
    if (std::exchange(albumNew, isNew) != isNew) AlbumNewChanged.Raise();
}

std::string TitleName(std::string_view id) {
    const auto* title = owned && !id.empty() ? titlesById.In(owned->titles, id) : nullptr;
    return title ? title->name : "";
}

int Tickets(std::string_view tournamentId) {
    // A ticket's id is the id of the tournament kind it admits to.
    const auto* ticket = owned ? ticketsById.In(owned->tickets, tournamentId) : nullptr;
    return ticket ? ticket->count : 0;
}

}  // namespace Devaze::Game::Collection

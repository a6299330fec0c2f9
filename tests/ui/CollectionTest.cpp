/*
 * Checks the player's collection: what is equipped, titles, tickets and the pictures of items. Set
 * replaces the whole state at once, and the static getters answer from the latest one until Reset
 * empties it. Listeners are told after the change, so they may read the new state. Pictures come
 * from shipped files where there are any and are painted otherwise, and the caches that hold them
 * are bounded.
 */
#include "ui/catalog/Collection.h"

#include "net/records/ItemRecords.h"
#include "support/ui/PixelChecks.h"
#include "support/ui/TempAssets.h"
#include "ui/catalog/Avatars.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

ItemsDto SomeItems() {
    return {.equipped = {.felt = "verde", .frame = "ouro", .cardback = "royal", .title = "tubarao"},
            .titles = {{.id = "", .name = "Sem id"}, {.id = "tubarao", .name = "Tubarão"}},
            .tickets = {{.id = "prata", .count = 2}, {.id = "prata", .count = 9}}};
}

std::vector<std::string> Equipped() {
    return {Collection::Felt(), Collection::Frame(), Collection::CardBack(), Collection::Title()};
}

TEST(CollectionTest, AnswersFromTheLatestItemsUntilReset) {
    Collection::Set(SomeItems());
    EXPECT_THAT(Equipped(), testing::ElementsAre("verde", "ouro", "royal", "tubarao"));
    EXPECT_EQ(Collection::TitleName("tubarao"), "Tubarão");
    EXPECT_EQ(Collection::TitleName(""), "");
    // The id occurs twice, with 2 and 9; the first entry counts and they are not added up.
    EXPECT_EQ(Collection::Tickets("prata"), 2);
    EXPECT_EQ(Collection::Tickets("bronze"), 0);

    const auto held = Collection::Items();
    Collection::Reset();
    EXPECT_THAT(Equipped(), testing::Each(""));
    EXPECT_EQ(Collection::TitleName("tubarao"), "");
    EXPECT_EQ(Collection::Tickets("prata"), 0);
    // Reset puts a new state in place and leaves the old one untouched, so whoever still holds it
    // can go on reading.
    EXPECT_EQ(held->equipped.felt, "verde");
}

TEST(CollectionTest, ListsAsLongAsAReplyAnswerByTheirFirstEntries) {
    constexpr int kKinds = 30'000;
    ItemsDto items;
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::string id = "k" + std::to_string(kind);
        items.tickets.push_back({.id = id, .count = kind + 1});
        items.titles.push_back({.id = id, .name = "Título " + id});
    }
    // Repeats an id at the very end, where a lookup that lets later entries overwrite earlier ones
    // would answer 999 instead of 8.
    items.tickets.push_back({.id = "k7", .count = 999});
    items.titles.push_back({.id = "k7", .name = "Outro"});
    items.tickets.push_back({.id = "", .count = 5});
    Collection::Set(items);

    const std::tuple<const char*, int, const char*> cases[]{
        {"k0", 1, "Título k0"},
        {"k7", 8, "Título k7"},
        {"k29999", 30'000, "Título k29999"},
        {"k30000", 0, ""},
        {"", 5, ""},  // a title is never looked up by the empty id
    };
    for (const auto& [id, tickets, title] : cases) {
        EXPECT_EQ(Collection::Tickets(id), tickets) << id;
        EXPECT_EQ(Collection::TitleName(id), title) << id;
    }

    // Both lists are replaced, so a ticket known only from the earlier list is gone, even though a
    // title now has the same id.
    Collection::Set({.titles = {{.id = "k0", .name = "Novo"}}, .tickets = {{.id = "k1", .count = 3}}});
    EXPECT_EQ(Collection::Tickets("k0"), 0);
    EXPECT_EQ(Collection::Tickets("k1"), 3);
    EXPECT_EQ(Collection::TitleName("k0"), "Novo");
    Collection::Reset();
    EXPECT_EQ(Collection::Tickets("k1"), 0);
}

TEST(CollectionTest, TellsOfEachChangeOnceItIsMade) {
    std::vector<std::string> heard;
    Subscriptions listening;
    // Reads the felt while being told, which shows that the new state is already in place by then.
    listening += Collection::Changed.Subscribe([&] { heard.push_back("items " + Collection::Felt()); });
    listening += Collection::AlbumNewChanged.Subscribe([&] { heard.emplace_back("album"); });

    Collection::SetItems({});
    Collection::Set(SomeItems());
    Collection::SetAlbumNew(true);
    Collection::SetAlbumNew(true);
    Collection::Reset();
    // The empty SetItems call and the repeated SetAlbumNew tell nobody. Reset reports the items,
    // by then without a felt, and clears the album mark without a second "album".
    EXPECT_THAT(heard, testing::ElementsAre("items verde", "album", "items "));
    EXPECT_FALSE(Collection::AlbumNew());
}

TEST(CollectionTest, ShippedPicturesComeBeforePaintedOnes) {
    // Each picture has a width of its own, so the width found below names the file that was used.
    const TempAssets assets;
    assets.AddPicture("Cards/verso", Bitmap(1, 1));
    assets.AddPicture("Cards/carta_verso_royal", Bitmap(2, 1));
    assets.AddPicture("Cards/verso_royal", Bitmap(3, 1));
    assets.AddPicture("Icons/ingresso_prata_64", Bitmap(4, 1));

    EXPECT_EQ(Collection::CardBackTexture("")->Width(), 1);
    // Two files fit this id, and the one with the "carta_" prefix wins.
    EXPECT_EQ(Collection::CardBackTexture("royal")->Width(), 2);
    // No file fits, so the back is painted in its own style and the general "verso" picture is not
    // used for it.
    EXPECT_EQ(Collection::CardBackTexture("neon")->Width(), 256);
    EXPECT_EQ(Collection::CardBackTexture("neon"), Collection::CardBackTexture("neon"));
    EXPECT_EQ(Collection::IconOf("ticket", "prata").aspect, 4);
    EXPECT_FLOAT_EQ(Collection::IconOf("ticket", "bronze").aspect, 128.f / 79);
}

TEST(CollectionTest, EachKindOfItemHasItsIcon) {
    // An avatar id that is not a number and a kind without pictures both give an empty sprite with
    // aspect 1.
    const std::tuple<const char*, const char*, Sprite, float> cases[]{
        {"frame", "ouro", Collection::FrameSprite("ouro"), 1},
        {"cardback", "royal", Collection::CardBackSprite("royal"), 0.72f},
        {"felt", "verde", Collection::FeltSprite("verde"), 1.6f},
        {"avatar", "14", Avatars::SpriteOf(Avatars::Seed(14, ""), 96), 1},
        {"avatar", "rei", {}, 1},
        {"title", "tubarao", {}, 1},
    };
    for (const auto& [kind, id, sprite, aspect] : cases) {
        EXPECT_EQ(Collection::IconOf(kind, id).sprite, sprite) << kind;
        EXPECT_EQ(Collection::IconOf(kind, id).aspect, aspect) << kind;
    }
    EXPECT_FALSE(SamePicture(Collection::TicketSprite("prata").texture, Collection::TicketSprite("outro").texture));
}

TEST(CollectionTest, PicturesOfItemsNamedByTheServerAreLetGoOldestFirst) {
    const std::pair<const char*, TexturePtr (*)(std::string_view)> kinds[]{
        {"frame", Collection::FrameTexture},
        {"cardback", Collection::CardBackTexture},
        {"ticket", [](std::string_view id) { return Collection::TicketSprite(id).texture; }},
    };
    for (const auto& [kind, picture] : kinds) {
        // Held weakly, so it expires as soon as the cache lets go of it.
        const std::weak_ptr<const Texture> first = picture("first");
        const TexturePtr onScreen = picture("on-screen");
        const TexturePtr recent = picture("recent");
        // Eight new ids come between two asks for "recent", so the cache must hold at least nine
        // pictures to keep it. "on-screen" is followed by 65 others, so a cache of more than 65
        // would still have it and fail below.
        for (int id = 0; id < 64; ++id) {
            picture(std::to_string(id));
            if (id % 8 == 0) EXPECT_EQ(picture("recent"), recent) << kind;
        }
        EXPECT_TRUE(first.expired()) << kind;
        // The caller's hold does not keep the entry in the cache, so asking again makes a second
        // picture.
        EXPECT_NE(picture("on-screen"), onScreen) << kind;
    }
}

}  // namespace
}  // namespace Devaze::Testing

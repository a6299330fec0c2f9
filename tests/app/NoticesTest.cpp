/*
 * Pushes numbered notices from an in-process server to a linked app and checks what the player
 * sees and hears and which loads follow. The payload travels as JSON, the app is given time to
 * react, and the server's call log then tells how often a load was asked for. That log keeps
 * growing, so it is cleared before the pushes that are to be counted.
 */
#include <gmock/gmock.h>

#include "support/app/AppDriver.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Testing {
namespace {

TEST(NoticesTest, EachIsAnnouncedAndReloadsWhatItChanged) {
    struct Case {
        int code;
        NoticeDto notice;
        // Empty for code 100, which skips the toast and the sound checks alike.
        std::string toast;
        // Empty when no load is counted, as for a sticker that arrives while the album is closed.
        std::string reloads;
    };
    const Case cases[] = {
        {101, {}, "Avatar da temporada liberado! Escolha em Perfil › Avatares.", "get_items"},
        {102,
         {.chips = 50'000, .rank = 2, .season = "2025-02"},
         "Temporada 2025-02: você ficou em 2º e ganhou 50.000 fichas!",
         "get_rewards"},
        {103, {.fromName = "Bia", .chips = 1500}, "Bia te deu um presente: 1.500 fichas!", "get_rewards"},
        {103, {.chips = 20}, "Um amigo te deu um presente: 20 fichas!", "get_rewards"},
        {104, {.stickerName = "Onça"}, "Nova figurinha: Onça! Veja no Álbum."},
        {104, {}, "Nova figurinha: figurinha! Veja no Álbum."},
        {100, {.chips = 10'000}, "", "get_rewards"},
    };
    AppDriver app;
    app.StartLinked();
    app.App().OpenRankings();  // keeps the periodic refresh out of the count

    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.code);
        app.Server.Controls.Calls.clear();
        app.Sounds.Played.clear();
        app.Server.Controls.PushNotice(app.Player().id, sent.code, Json::Write(sent.notice));
        app.Wait(0.5);
        if (!sent.reloads.empty()) EXPECT_EQ(app.Server.Controls.CallsTo(sent.reloads).size(), 1);
        if (sent.toast.empty()) continue;
        EXPECT_TRUE(app.SeesExactly(sent.toast));
        EXPECT_EQ(app.Sounds.Played.size(), 1);
    }
    // The sticker cases leave this mark set, because the album is not opened in this test.
    EXPECT_TRUE(Collection::AlbumNew());
}

TEST(NoticesTest, ABurstOfEachKindCostsTheLoadOnItsWayAndOneMore) {
    constexpr int kBurst = 200;
    struct Case {
        int code;
        NoticeDto notice;
        std::string reloads;
    };
    const Case cases[] = {
        {100, {.chips = 10}, "get_rewards"},
        {100, {.kind = "pass"}, "get_pass"},
        {101, {}, "get_items"},
        {102, {.chips = 50, .rank = 2, .season = "2025-02"}, "get_rewards"},
        {103, {.fromName = "Bia", .chips = 20}, "get_rewards"},
        {104, {.stickerName = "Onça"}, "get_album"},
    };
    AppDriver app;
    app.StartLinked();
    app.App().GoTo(TabPass);
    app.App().OpenAlbum();  // keeps the periodic refresh out of the count, and lets a sticker reload the album
    app.Wait(0.5);

    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.code);
        // Holding the answer before the pushes keeps the first load on its way for the whole
        // burst.
        app.Server.Controls.Hold(sent.reloads);
        app.Server.Controls.Calls.clear();
        for (int i = 0; i < kBurst; ++i) {
            app.Server.Controls.PushNotice(app.Player().id, sent.code, Json::Write(sent.notice));
        }
        app.Wait(0.5);
        EXPECT_EQ(app.Server.Controls.CallsTo(sent.reloads).size(), 1);

        app.Server.Controls.Restore(sent.reloads);
        app.Wait(0.5);
        // The log was not cleared since the burst, so 2 is the held load plus a single follow-up
        // for the other 199 notices.
        EXPECT_EQ(app.Server.Controls.CallsTo(sent.reloads).size(), 2);  // what came after the first one is read
    }
}

TEST(NoticesTest, AReloadAskedWhileOneIsOnItsWayReadsWhatChangedMeanwhile) {
    AppDriver app;
    app.StartLinked();
    app.App().OpenRankings();
    // The first answer takes two seconds and the second notice comes after half a second, so the
    // two overlap. The later wait of three seconds leaves room for the follow-up load.
    app.Server.Controls.Delay("get_items", 2, 1);
    app.Server.Controls.PushNotice(app.Player().id, 101, "{}");
    app.Wait(0.5);

    app.Server.Controls.Replace("get_items", ItemsDto{.tickets = {{.id = "t-semana", .count = 3}}});
    app.Server.Controls.PushNotice(app.Player().id, 101, "{}");
    app.Wait(3);
    EXPECT_EQ(Collection::Tickets("t-semana"), 3);
}

}  // namespace
}  // namespace Devaze::Testing

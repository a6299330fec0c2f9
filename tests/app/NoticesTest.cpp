#include <gmock/gmock.h>

#include "support/app/AppDriver.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Testing {
namespace {

TEST(NoticesTest, EachIsAnnouncedAndReloadsWhatItChanged) {
    struct Case {
        int code;
        NoticeDto notice;
        std::string toast;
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
    EXPECT_TRUE(Collection::AlbumNew());
}

}  // namespace
}  // namespace Devaze::Testing

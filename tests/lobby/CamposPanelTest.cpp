/*
 * Drives the preset picker of the lobby through the running app, from taps on the screen to the
 * request that reaches the server. The hands won by the player decide which presets are unlocked,
 * so most tests set that number before the app starts. The chosen preset lives in the static state
 * of Campos, which some tests set directly to stand for an earlier choice. The others replace the
 * server's list to try locked and very long ones.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "devserver/player/Profiles.h"
#include "support/app/LobbySamples.h"
#include "ui/ShownRows.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;

struct CamposPanelTest : testing::Test {
    // Writes the count straight into the server's statistics. It has to come before StartAt, so
    // that the list the app loads already has the right locks.
    void Win(int hands) { app.Server.Get<DevServer::Profiles>().Stats(app.Player()).handsWon = hands; }

    AppDriver app;
};

TEST_F(CamposPanelTest, TheChosenPresetSurvivesARestartAndDressesTheTable) {
    Win(10);
    StartAt(app, kPresets);
    app.Tap("Cassino Clássico");
    app.Tap("Fechar");
    EXPECT_TRUE(app.SeesExactly("Cassino Clássico  ·  blinds 25/50"));

    // Starting again stands for the restart: the choice has to come back without another tap in
    // the picker.
    app.StartAsGuest();
    app.Tap("Cassino Clássico  ·  blinds 25/50");
    EXPECT_EQ(SeatedBy(app, "quick_join"), R"({"campo":"cassino_classico"})");
    EXPECT_EQ(Campos::FeltAtivo, "verde");
    EXPECT_EQ(Campos::EstiloAtivo, "cassino");
    EXPECT_EQ(app.Player().chips, 5000);
}

TEST_F(CamposPanelTest, ThePickerEntersATournamentPreset) {
    Win(5);
    StartAt(app, kPresets);
    app.Tap("Torneio Turbo");
    EXPECT_TRUE(app.SeesExactly("Torneio Turbo\nTorneio · inscrição 1.000"));
    app.Tap("JOGAR");
    EXPECT_EQ(SeatedBy(app, "quick_join"), R"({"campo":"torneio_turbo"})");
}

TEST_F(CamposPanelTest, ALockedPresetSaysWhyAndADearOneCannotBePlayed) {
    Win(30);
    StartAt(app, kPresets);
    app.Tap("Salão Vinho");
    app.Tap("High Roller");
    EXPECT_TRUE(app.Sees("Bloqueado: Vença 100 mãos"));
    EXPECT_TRUE(app.SeesExactly("Salão Vinho\nFichas insuficientes para este campo"));
    // The tap on the locked High Roller must not replace the choice of Salão Vinho, which 30 wins
    // unlock but this wallet cannot pay for.
    EXPECT_FALSE(app.Find("JOGAR").IsEnabled());
}

TEST_F(CamposPanelTest, ALockedChoiceGivesWayToTheFirstUnlockedPreset) {
    TierListDto lists{.campos = {{.id = "a", .name = "A"}, {.id = "b", .name = "B", .seats = 4, .unlocked = true}}};
    app.Server.Controls.Replace("list_tables", lists);
    Campos::SetSelecionado("a");
    StartAt(app, kPresets);
    EXPECT_THAT(app.VisibleTexts(), testing::IsSupersetOf({"Bloqueado por enquanto", "4 lugares", "ESCOLHIDA"}));

    lists.campos[0].unlocked = true;
    Campos::AplicarDoServidor(lists);
    // The fallback is a new choice and not a stopgap: when the first preset opens later, the
    // selection stays on the second.
    EXPECT_EQ(Campos::Selecionado(), "b");
}

TEST_F(CamposPanelTest, AHugeListKeepsItsFirstPresetsAndAChoiceAmongThem) {
    std::string campos = "[";
    // Doubled braces are literal ones for fmt, and the comma goes before each item but the first.
    // The list is sent as raw JSON, so the app has to cope with all 20,000 while reading it.
    for (int i = 0; i < 20'000; ++i) campos += fmt::format(R"({}{{"id":"c{}","unlocked":true}})", i ? "," : "", i);
    app.Server.Controls.Replace("list_tables", R"({"campos":)" + campos + "]}");
    Campos::SetSelecionado("c150");
    StartAt(app, kPresets);
    EXPECT_THAT(app.ListRows(), testing::ElementsAre(ShownRows::kMost));
    EXPECT_EQ(Campos::Todos().size(), ShownRows::kMost);
    // The choice is at position 150, which is within the presets that are kept, so cutting the
    // list must not reset it.
    EXPECT_EQ(Campos::Selecionado(), "c150");

    // A choice that the picker cannot show is not played either.
    Campos::SetSelecionado("c5000");
    EXPECT_EQ(Campos::Selecionado(), "c0");
}

}  // namespace
}  // namespace Devaze::Testing

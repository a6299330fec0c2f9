/*
 * Checks the list of table presets, which is shared by the whole process and replaced through
 * Receive as if a server reply had come in. Lookups, the player's choice and the felt are then
 * read back through static calls. The choice is kept apart from the list, so it can name a preset
 * that is locked or absent for now.
 */
#include "ui/catalog/Campos.h"

#include <gmock/gmock.h>

#include "net/records/LobbyRecords.h"
#include "platform/core/Json.h"
#include "platform/core/Prefs.h"

namespace Devaze::Testing {
namespace {

using namespace Game;
using testing::ElementsAre;

void Receive(std::vector<CampoDto> presets) {
    Campos::AplicarDoServidor({.campos = std::move(presets)});
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const Campo& campo : Campos::Todos()) ids.push_back(campo.Id);
    return ids;
}

TEST(CamposTest, TheBuiltInPresetsStandInUntilTheServerSendsSome) {
    Receive({});
    // An entry without an id is dropped, which leaves this list empty, and an empty list does not
    // replace the presets in use.
    Receive({{.name = "Sem id"}});
    EXPECT_THAT(Ids(),
                ElementsAre("mesa_iniciante", "cassino_classico", "salao_vinho", "high_roller", "torneio_turbo"));
    Campos::SetSelecionado("high_roller");
    EXPECT_EQ(Campos::Selecionado(), "mesa_iniciante");

    Receive({{.id = "a"}, {.name = "Sem id"}, {.id = "b"}});
    Receive({{.name = "Sem id"}});
    EXPECT_THAT(Ids(), ElementsAre("a", "b"));
    EXPECT_FALSE(Campos::PorId("high_roller"));
    EXPECT_FALSE(Campos::PorId(""));
}

TEST(CamposTest, APresetKeepsEveryFieldAndOutlivesItsList) {
    Receive({Json::Read<CampoDto>(R"({"id": "c", "name": "N", "description": "D", "kind": "tournament", "tierId": "T",
        "tournamentId": "S", "smallBlind": 1, "bigBlind": 2, "buyIn": 3, "felt": "F", "chipStyle": "E", "seats": 4,
        "botLevel": "B", "blindsRise": true, "unlocked": false, "unlockText": "R"})")});
    // The lookup returns its own copy, which is why it can be read after the next list has
    // replaced this one.
    const std::optional<Campo> campo = Campos::PorId("c");
    Receive({{.id = "other"}});

    ASSERT_TRUE(campo);
    // FieldsAre goes by declaration order, so moving a field of Campo breaks this line. The kind
    // "tournament" arrives as one of the two true flags.
    EXPECT_THAT(*campo, testing::FieldsAre("c", "N", "D", "T", "S", "F", "E", "B", "R", true, true, false, 1, 2, 3, 4));
}

TEST(CamposTest, TheChoiceFallsBackWhileLockedAndIsNotForgotten) {
    Campos::SetSelecionado("c");
    Receive({{.id = "a"}, {.id = "b", .unlocked = true}, {.id = "c"}});
    EXPECT_EQ(Campos::Selecionado(), "b");
    // With nothing unlocked, the first preset is the answer, while the stored choice stays "c" and
    // wins again once unlocked.
    Receive({{.id = "a"}, {.id = "c"}});
    EXPECT_EQ(Campos::Selecionado(), "a");
    EXPECT_EQ(Prefs().GetString("campo_sel"), "c");

    Receive({{.id = "b", .unlocked = true}, {.id = "c", .unlocked = true}});
    EXPECT_EQ(Campos::Selecionado(), "c");
}

TEST(CamposTest, ThePlayedPresetsFeltComesBeforeTheEquippedOne) {
    EXPECT_EQ(Campos::FeltDaMesa("vinho"), "vinho");
    Campos::FeltAtivo = "verde";
    EXPECT_EQ(Campos::FeltDaMesa("vinho"), "verde");
}

TEST(CamposTest, TheJoinPayloadEscapesTheId) {
    EXPECT_EQ(Campos::CargaDeEntrada({.Id = R"(a"b)"}), R"({"campo":"a\"b"})");
}

}  // namespace
}  // namespace Devaze::Testing

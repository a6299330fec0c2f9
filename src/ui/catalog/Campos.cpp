/*
 * Holds the list of table presets and the player's choice among them. A lobby reply is converted
 * record by record and replaces the server list, and readers go through one accessor that falls
 * back to a built-in list. The choice is stored as an id and checked against the current list at
 * each read, so it may name a preset that is locked or absent. Felt and style of the running table
 * are shared variables, cleared together with the server list on a process restart.
 */
#include "ui/catalog/Campos.h"

#include "net/records/LobbyRecords.h"
#include "platform/core/Json.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProcessState.h"
#include "ui/ShownRows.h"

namespace Devaze::Game::Campos {

std::string FeltAtivo;
std::string EstiloAtivo;

namespace {

constexpr std::string_view kSelectedKey = "campo_sel";

std::vector<Campo> fromServer;

const ProcessState forgetOnRestart([] {
    fromServer.clear();
    FeltAtivo.clear();
    EstiloAtivo.clear();
});

// Only the first of these is unlocked, so it is the choice that results until the server's list
// arrives.
std::vector<Campo> CriarReserva() {
    // clang-format off
    return {
        {.Id = "mesa_iniciante", .Nome = "Mesa Iniciante",
         .Descricao = "Apostas baixas e bots tranquilos para aprender o jogo.",
         .TierId = "iniciante", .EstiloFichas = "classico", .BotNivel = "iniciante",
         .Liberado = true,
         .SmallBlind = 5, .BigBlind = 10, .BuyIn = 1000, .Assentos = 4},
        {.Id = "cassino_classico", .Nome = "Cassino Clássico",
         .Descricao = "Feltro verde, mesa cheia e bots que já sabem jogar.",
         .TierId = "amador", .FeltId = "verde", .EstiloFichas = "cassino", .BotNivel = "intermediario",
         .RegraDesbloqueio = "Vença 10 mãos",
         .SmallBlind = 25, .BigBlind = 50, .BuyIn = 5000, .Assentos = 6},
        {.Id = "salao_vinho", .Nome = "Salão Vinho",
         .Descricao = "Mesa profissional em clima de salão, com bots afiados.",
         .TierId = "pro", .FeltId = "vinho", .EstiloFichas = "veludo", .BotNivel = "avancado",
         .RegraDesbloqueio = "Vença 30 mãos",
         .SmallBlind = 100, .BigBlind = 200, .BuyIn = 20000, .Assentos = 6},
        {.Id = "high_roller", .Nome = "High Roller",
         .Descricao = "Apostas altíssimas, feltro ouro negro e bots experts.",
         .TierId = "elite", .FeltId = "ouro_negro", .EstiloFichas = "ouro", .BotNivel = "expert",
         .RegraDesbloqueio = "Vença 100 mãos e tenha 200000 fichas",
         .SmallBlind = 1000, .BigBlind = 2000, .BuyIn = 200000, .Assentos = 6},
        {.Id = "torneio_turbo", .Nome = "Torneio Turbo",
         .Descricao = "Sit & Go de 6 jogadores com blinds que sobem a cada nível.",
         .TorneioId = "turbo", .FeltId = "grafite", .EstiloFichas = "torneio", .BotNivel = "avancado",
         .RegraDesbloqueio = "Vença 5 mãos",
         .Torneio = true, .BlindsSobem = true, .BuyIn = 1000, .Assentos = 6},
    };
    // clang-format on
}

// The reference points at the live list, so it must not be held across AplicarDoServidor, which
// replaces the contents. The public functions copy out of it for that reason.
const std::vector<Campo>& Current() {
    static const std::vector<Campo> builtIn = CriarReserva();
    return fromServer.empty() ? builtIn : fromServer;
}

Campo FromRecord(const CampoDto& record) {
    return {
        .Id = record.id,
        .Nome = record.name,
        .Descricao = record.description,
        .TierId = record.tierId,
        .TorneioId = record.tournamentId,
        .FeltId = record.felt,
        .EstiloFichas = record.chipStyle,
        .BotNivel = record.botLevel,
        .RegraDesbloqueio = record.unlockText,
        .Torneio = record.kind == "tournament",
        .BlindsSobem = record.blindsRise,
        .Liberado = record.unlocked,
        .SmallBlind = record.smallBlind,
        .BigBlind = record.bigBlind,
        .BuyIn = record.buyIn,
        .Assentos = record.seats,
    };
}

}  // namespace

std::vector<Campo> Todos() {
    return Current();
}

std::optional<Campo> PorId(std::string_view id) {
    const Campo* campo = FindBy(Current(), &Campo::Id, id);
    return campo ? std::optional(*campo) : std::nullopt;
}

void AplicarDoServidor(const TierListDto& lobby) {
    // Only the presets that the picker has cards for are kept, so a choice beyond them is never played unseen.
    std::vector<Campo> received;
    for (const CampoDto& record : ShownRows::Of(lobby.campos)) {
        // A preset is found, stored and joined by its id, so a record without one is dropped.
        if (!record.id.empty()) received.push_back(FromRecord(record));
    }
    // The list is swapped only when something usable came. A reply whose shown records all lack
    // ids therefore changes nothing either.
    if (!received.empty()) fromServer = std::move(received);
}

std::string Selecionado() {
    const Campo* stored = FindBy(Current(), &Campo::Id, Prefs().GetString(kSelectedKey));
    // A locked choice is passed over but stays stored, so it counts again once unlocked. With the
    // built-in list, a stored "salao_vinho" is locked and the result is "mesa_iniciante".
    if (stored && stored->Liberado) return stored->Id;
    const Campo* unlocked = FindBy(Current(), &Campo::Liberado, true);
    // Calling front() relies on Current() never returning an empty list.
    return unlocked ? unlocked->Id : Current().front().Id;
}

void SetSelecionado(std::string_view id) {
    // The id is stored unchecked; Selecionado decides at each read whether it can be used.
    Prefs().SetString(kSelectedKey, id);
    Prefs().Save();
}

std::string CargaDeEntrada(const Campo& campo) {
    return Json::Write(JoinCampoDto{campo.Id});
}

std::string FeltDaMesa(std::string_view equipado) {
    return FeltAtivo.empty() ? std::string(equipado) : FeltAtivo;
}

}  // namespace Devaze::Game::Campos

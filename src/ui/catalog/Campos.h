#pragma once

#include <optional>

#include "ui/Prelude.h"

namespace Devaze::Net {
struct TierListDto;
}

namespace Devaze::Game {

/// A table preset: a named poker table with its look, its stakes and its unlock rule.
struct Campo {
    std::string Id;
    std::string Nome;
    std::string Descricao;
    /// The lobby tier of a cash table, or the tournament that the preset starts.
    std::string TierId;
    std::string TorneioId;
    std::string FeltId;
    /// A `ChipStyles` id.
    std::string EstiloFichas;
    std::string BotNivel;
    /// Shown while the preset is locked.
    std::string RegraDesbloqueio;
    bool Torneio = false;
    bool BlindsSobem = false;
    bool Liberado = false;
    int SmallBlind = 0;
    int BigBlind = 0;
    int BuyIn = 0;
    int Assentos = 0;
};

/// The table presets. Every lobby reply replaces the list, so presets are handed out as copies.
namespace Campos {

/// The felt and the chip style of the preset being played; empty at any other table.
extern std::string FeltAtivo;
extern std::string EstiloAtivo;

/// The server's presets or, until it has sent some, the five built-in ones. Never empty.
std::vector<Campo> Todos();
std::optional<Campo> PorId(std::string_view id);
/// Takes the reply's first presets (`ShownRows`). A reply without any leaves the list as it is.
void AplicarDoServidor(const TierListDto& lobby);

/// The id of the stored choice while it is unlocked; else of the first unlocked preset; else of the first.
std::string Selecionado();
void SetSelecionado(std::string_view id);

/// The JSON payload that joins the preset's table.
std::string CargaDeEntrada(const Campo& campo);
/// The felt of the table being played: the preset's when it has one, else the equipped one.
std::string FeltDaMesa(std::string_view equipado);

}  // namespace Campos

}  // namespace Devaze::Game

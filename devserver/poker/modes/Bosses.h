/*
 * Holds the campaign's opponents as one constant table, with the texts shown to the player beside
 * the values that shape the match. Campaign takes a boss's position as its level and derives the
 * big blind, the stack, the XP and the title from the position and the small blind.
 */
#pragma once

#include "devserver/poker/rules/Bots.h"

namespace Devaze::DevServer {

struct Boss {
    // Also the key under which a player's wins are stored and their open table is found, so
    // renaming one cuts players off from their earlier victory.
    const char* Id;
    const char* Name;
    const char* Epithet;
    BotStyle Style;
    // Sets the whole scale of the match: 10 gives a big blind of 20 and a stack of 40 * 20 = 800.
    int SmallBlind;
    int Prize;  ///< for the first victory
    const char* Story;
    const char* Manner;
};

// The order matters: moving or inserting a boss changes the levels, XP, titles and unlocking of
// those after it.
inline constexpr Boss kBosses[] = {
    {"seu_nono", "Seu Nonô", "O freguês da praça", BotStyle::Station, 10, 1000,
     "Joga toda tarde no banco da praça e nunca saiu de uma mão por vontade própria.",
     "paga quase tudo e raramente aumenta."},
    {"dona_cida", "Dona Cida", "A mão fechada", BotStyle::Rock, 15, 1500,
     "Cuidou do caixa da padaria por quarenta anos e não deixa escapar uma ficha.", "só aposta quando tem jogo."},
    {"faisca", "Faísca", "O apressado", BotStyle::Maniac, 20, 2000,
     "Entrega pizza de moto e joga como dirige: sem olhar para os lados.", "aumenta com qualquer coisa."},
    {"prof_lia", "Professora Lia", "A calculista", BotStyle::Balanced, 25, 3000,
     "Ensina matemática de manhã e tira a prova dos nove à noite.", "pesa o pote antes de cada decisão."},
    {"raposa", "Raposa", "O sonso", BotStyle::Trapper, 50, 5000,
     "Diz que mal conhece as regras. Já levou assim o carro de dois cunhados.", "finge fraqueza com a mão forte."},
    {"capitao", "Capitão Brás", "O lobo do cais", BotStyle::Shark, 75, 7500,
     "Aprendeu em alto-mar, onde ninguém podia se levantar da mesa.", "escolhe as mãos e bate forte."},
    {"baronesa", "Baronesa", "A dona do salão", BotStyle::Maniac, 100, 10'000,
     "Herdou uma fazenda de café e trata as fichas como grãos.", "blefa muito e não tem medo de perder."},
    {"monge", "O Monge", "A paciência em pessoa", BotStyle::Trapper, 150, 15'000,
     "Ninguém jamais ouviu a sua voz, nem viu as suas cartas de graça.", "espera você errar e só então aumenta."},
    {"viuva", "Viúva Negra", "A colecionadora de pilhas", BotStyle::Shark, 250, 25'000,
     "Guarda uma ficha de cada adversário que quebrou. Já precisa de outro cofre.", "pressiona a cada rodada."},
    {"imperador", "O Imperador", "O último a se levantar", BotStyle::Shark, 500, 50'000,
     "Reina no último andar há vinte anos, à espera de alguém à altura.", "ataca sem parar e desiste na hora certa."},
};

}  // namespace Devaze::DevServer

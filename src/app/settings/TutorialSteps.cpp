/*
 * Holds the tutorial's lessons as a fixed table and hands it out as a read-only span. The first
 * six steps explain the goal, the hand ranking, the blinds, the actions, the betting rounds and
 * the showdown; the last two ask the player to decide, with the same two cards carried from
 * pre-flop to flop. TutorialPanel takes its page order and its number of dots from this table, so
 * adding a step here is enough to make it appear.
 */
#include "app/settings/TutorialSteps.h"

namespace Devaze::Game {
namespace {

// Fields that are left out stay empty, and the panel then hides that row of cards or the answers.
// It has room for 2 hole cards, 2 opposing cards, 5 board cards and 3 answers, and drops any
// beyond that. Designated fields must follow the order of their declaration. The titles carry
// their own numbers, so inserting a step means renumbering those after it. Texts have to agree
// with the cards: in step 6 Ah and Qh make a flush with 2h, 9h and 5h, while Kc and Kd make three
// kings with Ks.
const TutorialStep kSteps[] = {
    {.title = "1. O objetivo",
     .body = "No Texas Hold'em cada jogador recebe 2 cartas fechadas. No meio da mesa ficam até 5 cartas abertas, que "
             "são de todos.\n\n"
             "Vence quem formar a melhor combinação de 5 cartas usando as suas 2 e as da mesa. Ou quem fizer todos os "
             "outros desistirem.",
     .hole = {"As", "Kd"},
     .board = {"Ah", "7d", "2c", "Ks", "9h"},
     .chipsLine = "Aqui: um par de ases e um par de reis = dois pares."},

    {.title = "2. Ranking das mãos",
     .body = "Da mais forte para a mais fraca: straight flush, quadra, full house, flush, sequência, trinca, dois "
             "pares, par e carta alta.\n\n"
             "A tabela completa, com exemplos, fica no botão de ajuda da mesa e em Ajustes > Acessibilidade e ajuda.",
     .board = {"Kh", "Kd", "Ks", "4c", "4h"},
     .chipsLine = "Exemplo: full house (uma trinca e um par)."},

    {.title = "3. Blinds e o botão",
     .body = "O botão (D) marca quem dá as cartas e muda de lugar a cada mão. As duas pessoas depois dele colocam "
             "apostas obrigatórias antes de ver as cartas: o small blind (pequeno) e o big blind (grande).\n\n"
             "Sem blinds não haveria nada para ganhar em cada mão.",
     .chipsLine = "Mesa Iniciante: blinds 5 / 10."},

    {.title = "4. Suas ações",
     .body = "Na sua vez você escolhe:\n\n"
             "• Desistir: sai da mão e perde o que já colocou.\n"
             "• Passar (check): continua sem apostar, quando ninguém apostou antes.\n"
             "• Pagar (call): iguala a aposta de alguém.\n"
             "• Aumentar (raise): sobe a aposta; os outros pagam, aumentam ou desistem.\n"
             "• All-in: aposta todas as suas fichas.",
     .chipsLine = "Você tem 25 segundos para agir; passado o tempo, o jogo passa ou desiste por você."},

    {.title = "5. As rodadas de apostas",
     .body = "A mão tem quatro rodadas de apostas:\n\n"
             "1) Pré-flop: só com as suas 2 cartas.\n"
             "2) Flop: 3 cartas abertas.\n"
             "3) Turn: a 4ª carta.\n"
             "4) River: a 5ª e última.\n\n"
             "Em cada rodada todos podem apostar de novo.",
     .board = {"9h", "6d", "2c", "Ks", "5h"},
     .chipsLine = "Flop (3 cartas) · Turn · River"},

    {.title = "6. O showdown",
     .body = "Se mais de uma pessoa chega até o fim, as cartas fechadas são viradas (showdown) e vence a melhor "
             "combinação. Se houver empate, o pote é dividido.\n\n"
             "Se todo mundo desiste, o último que ficou leva o pote sem mostrar as cartas.",
     .hole = {"Ah", "Qh"},
     .opponent = {"Kc", "Kd"},
     .board = {"2h", "9h", "5h", "Ks", "Jc"},
     .chipsLine = "Você: flush de copas · Bot: trinca de reis. Você vence!"},

    {.title = "7. Prática: pré-flop",
     .body = "Você tem A♠ K♦ (uma ótima mão inicial). O bot aumentou a aposta para 100. O que você faz?",
     .hole = {"As", "Kd"},
     .chipsLine = "Pote: 150   ·   Para pagar: 100",
     .choices = {{.label = "Desistir",
                  .reaction = "Você desistiu. Cuidado: com A♠ K♦ vale quase sempre continuar. Desistir de mão forte "
                              "joga fichas fora.",
                  .wrong = true},
                 {"Pagar 100", "Boa! Pagar é seguro com uma mão forte. Vamos ver o flop."},
                 {"Aumentar para 300", "Boa! Aumentar com A♠ K♦ é uma jogada forte. O bot pensa um pouco... e paga."}}},

    {.title = "8. Prática: flop",
     .body = "O flop veio A♥ 7♦ 2♣. Você tem um par de ases (par com a melhor carta). O bot passou (check). O que você "
             "faz?",
     .hole = {"As", "Kd"},
     .board = {"Ah", "7d", "2c"},
     .chipsLine = "Pote: 600",
     .choices = {{"Passar",
                  "Você passou. Seguro, mas você deixou de cobrar de quem pode ter uma mão pior. O turn e o river saem "
                  "sem apostas: você vence com um par de ases!"},
                 {"Apostar 300",
                  "Boa! Apostar com a mão na frente cobra de quem tem pior. O bot desiste. Você leva o pote sem "
                  "showdown!"}}},
};

}  // namespace

// The views stay valid for the whole run, since the table is static and its texts are literals.
// The vectors inside it are filled during static initialisation, so code that runs in another
// source's static initialisers must not rely on this.
std::span<const TutorialStep> TutorialSteps() {
    return kSteps;
}

}  // namespace Devaze::Game

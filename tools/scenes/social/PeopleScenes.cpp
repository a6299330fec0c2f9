/*
 * Fills the server with rivals, clubs, friendships and blocks, then opens the social pages on
 * them. StartAmongRivals is the base: it creates the accounts, gives the player a middle rank and
 * starts the app. StartAmongClubs adds clubs on top of it, and the ranking scenes add a tab to
 * that. Later steps pick rivals by index, so the order of the names is part of what the scenes
 * rely on.
 */
#include "support/app/PeopleRoutes.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace People;
using DevServer::Account;

// Scenes use both the index and the text: index 2 is "Conceição Araújo", whose card is opened from
// the ranking, and index 5 is "Tubarão do Sul", who is blocked and then looked up by name.
// Reordering the list breaks these pairs.
constexpr const char* kNames[] = {"Marina",
                                  "Capitão Blefe",
                                  "Conceição Araújo",
                                  "Zé do River",
                                  "Bia",
                                  "Tubarão do Sul",
                                  "Otávio",
                                  "Lu",
                                  "Dona Trinca",
                                  "Rafa",
                                  "Heitor"};

/// Eleven rivals, best first, among whom the player comes fourth; then the app starts.
std::vector<Account*> StartAmongRivals(AppDriver& app) {
    // The accounts are owned elsewhere; this list only points at them.
    std::vector<Account*> rivals;
    for (int i = 0; i < Count(kNames); ++i) {
        Account& rival = *rivals.emplace_back(&AddRival(app, kNames[i], 1240 / (i + 1)));
        // Integer division gives 2,480,000, 1,240,000, 496,000 and 248,000 for the first four. The
        // player's 310,500 falls between the third and the fourth, which makes the player fourth
        // by chips.
        rival.chips = 2'480'000 / (i * i + 1);
        rival.avatar = i + 1;
    }
    rivals[0]->frame = "ouro";
    rivals[0]->title = "tubarao";
    rivals[2]->frame = "neon";
    rivals[6]->title = "veterano";

    Account& player = app.Player();
    player.chips = 310'500;
    player.frame = "prata";
    player.title = "vip";
    // The wins are raised as finished hands before the app starts, so the server's own listeners
    // count them and the first page already shows the result.
    for (int hand = 0; hand < 110; ++hand) app.Server.HandFinished.Raise(player, {.Won = true});
    app.StartAsGuest();
    return rivals;
}

void StartAmongClubs(AppDriver& app, bool member) {
    const std::vector<Account*> rivals = StartAmongRivals(app);
    // The list is built apart from the call because the player joins it only on request. The clubs
    // take five or six, two, one and two members; the last rival, index 10, belongs to none.
    std::vector<Account*> first{rivals[0], rivals[2], rivals[4], rivals[5], rivals[6]};
    if (member) first.push_back(&app.Player());
    FoundClub(app, "Reis do Feltro", first);
    FoundClub(app, "Turma do Blefe", {rivals[1], rivals[7]});
    FoundClub(app, "Ás na Manga", {rivals[3]});
    FoundClub(app, "Quinta à Noite", {rivals[8], rivals[9]});
}

const Scene friendsEmpty("social/friends-empty", [](AppDriver& app) {
    app.StartAsGuest();
    OpenFriends(app);
});

const Scene friends("social/friends", [](AppDriver& app) {
    const std::vector<Account*> rivals = StartAmongRivals(app);
    // The two requests run in opposite directions: this one reaches the player, and the later one
    // to rivals[3] is sent by the player. The page thus has a received and a sent request beside
    // the accepted friends.
    AskFriendship(app, *rivals[2], app.Player());
    HostPrivateTable(app, AddFriend(app, "Guilherme Macedo"));
    app.Await(AddFriend(app, "Paula").JoinTournamentAsync("bronze", false));
    AddFriend(app, "Dudu");
    Befriend(app, *rivals[0]);
    AskFriendship(app, app.Player(), *rivals[3]);
    OpenFriends(app);
    app.Tap("COPIAR");
});

const Scene privateTable("social/private-table", [](AppDriver& app) {
    app.StartAsGuest();
    OpenPrivateTables(app);
    app.Tap("Amador");
    app.Tap("Completar com bots");
    TapAndWait(app, "CRIAR MESA");
    // "ERRADO" has the six letters that the label asks for, so the attempt does not stand out by
    // its length.
    app.Type("Código da mesa (6 letras)", "ERRADO");
    TapAndWait(app, "ENTRAR");
});

const Scene clubsNone("social/clubs-none", [](AppDriver& app) {
    StartAmongClubs(app, false);
    OpenClubs(app);
});

const Scene clubsMine("social/clubs-mine", [](AppDriver& app) {
    StartAmongClubs(app, true);
    OpenClubs(app);
    app.Tap("SAIR DO CLUBE");
});

const Scene playerCard("social/player-card", [](AppDriver& app) {
    StartAmongRivals(app);
    OpenRanking(app);
    app.Tap("Conceição Araújo");
    TapTwice(app, "Bloquear");
    app.Tap("Trapaça");
});

const Scene blocked("social/blocked", [](AppDriver& app) {
    const std::vector<Account*> rivals = StartAmongRivals(app);
    for (const int i : {1, 2, 5}) Block(app, app.Player(), *rivals[i]);
    OpenBlocked(app);
    // Three blocked players mean three buttons with the same text, so the tap is aimed by the name
    // beside it.
    app.TapNear("Desbloquear", "Tubarão do Sul");
});

auto Ranking(const char* tab) {
    // Only the pointer is captured, which is enough for the string literals passed below, as they
    // live as long as the program. Other callers must keep their text alive too.
    return [tab](AppDriver& app) {
        StartAmongClubs(app, true);
        OpenRanking(app, tab);
    };
}

const Scene rankingChips("social/ranking-chips", Ranking("Mais fichas"));
const Scene rankingXp("social/ranking-xp", Ranking("Experiência"));
const Scene rankingSeason("social/ranking-season", Ranking("Temporada"));
const Scene rankingClubs("social/ranking-clubs", Ranking("Clubes"));

const Scene rankingEmpty("social/ranking-empty", [](AppDriver& app) {
    app.StartAsGuest();
    OpenRanking(app, "Temporada");
});

}  // namespace
}  // namespace Devaze::Testing

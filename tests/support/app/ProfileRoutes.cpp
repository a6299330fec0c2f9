/*
 * Opens the profile pages and supplies the hands, statistics and items they show. The routes build
 * on each other, from the profile to the hand list to the replay. ShowdownHand is the one fully
 * written hand; RecordAnEvening changes copies of it, and Record passes hands on to the server
 * through the poker event. Hands are recorded before the list is opened, since the replay route
 * needs one to tap.
 */
#include "support/app/ProfileRoutes.h"

#include "devserver/player/Items.h"
#include "devserver/player/Profiles.h"
#include "devserver/poker/Poker.h"

namespace Devaze::Testing::Profile {

void OpenProfile(AppDriver& app) {
    TapAndWait(app, "Perfil");
}

void OpenHands(AppDriver& app) {
    OpenProfile(app);
    TapAndWait(app, "MINHAS MÃOS");
}

void OpenReplay(AppDriver& app) {
    OpenHands(app);
    TapAndWait(app, "VER REPLAY");
}

void OpenCosmeticShop(AppDriver& app) {
    People::TapSocialTile(app, "VITRINE");
}

void StepReplay(AppDriver& app, int steps) {
    for (int i = 0; i < steps; ++i) app.Tap("PRÓXIMO");
}

// The numbers add up, and a change to a bet has to carry through. Caio loses his blind of 10, and
// the other two put in 60 + 100 + 200 = 360 each, so the pot is 730 and the player's net is 730 -
// 360 = 370. Bia starts with exactly 360, which is why her last bet is all in. Fewer than three
// players still gives these three.
HandRecordDto ShowdownHand(int players) {
    HandRecordDto hand{.id = "showdown",
                       .table = "amador",
                       .t = ManualTime::kStartUtcMs,
                       .kind = "cash",
                       .tableName = "Amador",
                       .smallBlind = 10,
                       .bigBlind = 20,
                       .board = {"Ad", "7c", "Td", "2s", "Jh"},
                       .pot = 730,
                       .net = 370,
                       .category = 3,
                       .result = "won",
                       .showdown = true};
    hand.players = {
        {.seat = 0, .name = "Caio", .avatar = 5, .stackStart = 1500, .folded = true},
        {.seat = 1,
         .name = "Eu",
         .avatar = 1,
         .isHero = true,
         .stackStart = 2000,
         .hole = {"As", "Ah"},
         .handName = "Trinca",
         .won = 730},
        {.seat = 2,
         .name = "Bia",
         .avatar = 2,
         .dealer = true,
         .stackStart = 360,
         .hole = {"Kc", "Kd"},
         .handName = "Par"},
    };
    // An amount is what the step adds, not the total for the round: seat 1 posts 20 and later
    // calls 40 to match the raise to 60.
    hand.actions = {{0, "blind", 10, "preflop"}, {1, "blind", 20, "preflop"}, {2, "raise", 60, "preflop"}};
    // Runs between the raise and Caio's fold, so that the extra seats act in turn. With six
    // players, seats 3, 4 and 5 add three steps to the eleven.
    for (int seat = 3; seat < players; ++seat) {
        const std::string name = "Jogador " + std::to_string(seat);
        hand.players.push_back({.seat = seat, .name = name, .avatar = seat + 3, .stackStart = 2000, .folded = true});
        hand.actions.push_back({seat, "fold", 0, "preflop"});
    }
    hand.actions.insert(hand.actions.end(), {{0, "fold", 0, "preflop"},
                                             {1, "call", 40, "preflop"},
                                             {1, "check", 0, "flop"},
                                             {2, "raise", 100, "flop"},
                                             {1, "call", 100, "flop"},
                                             {1, "check", 0, "turn"},
                                             {2, "allin", 200, "turn"},
                                             {1, "call", 200, "turn"}});
    return hand;
}

void Record(AppDriver& app, const HandRecordDto& hand) {
    app.Server.Get<DevServer::Poker>().HandRecorded.Raise(app.Player(), hand);
}

void RecordAnEvening(AppDriver& app) {
    struct Played {
        const char *table, *hole, *handName;
        int pot, net;
    };
    // An empty hand name means that the player folded. The sign of the net amount decides the
    // result, and 0 counts as "even".
    const Played evening[] = {
        {"Omaha Iniciante", "Ac Kc Qh Jh", "Sequência", 1240, 620},
        {"Profissional", "9s 9d", "Par", 12'400, -6200},
        {"Profissional", "Qs Jd", "Dois pares", 900, 0},
        {"Amador", "7h 2c", "", 90, -20},
        {"Amador", "Kh Qd", "Sequência", 480, 240},
        {"Amador", "5s 5d", "Par", 300, -150},
        {"Amador", "Th 4c", "", 60, -10},
        {"Amador", "As Ah", "Trinca", 730, 370},
    };
    // One record is reused for the whole evening. The board, the rivals and the steps stay those
    // of the showdown hand, and the loop sets only what differs.
    HandRecordDto hand = ShowdownHand();
    for (const Played& played : evening) {
        // Each hand gets a number and an id of its own, in place of the id they would otherwise
        // share.
        hand.id = std::to_string(++hand.handNo);
        // Four minutes later each time, so the last of the eight is 32 minutes after the start
        // time.
        hand.t += 4 * 60'000;
        hand.table = hand.tableName = played.table;
        hand.pot = played.pot;
        hand.net = played.net;
        hand.result = played.net > 0 ? "won" : played.net < 0 ? "lost" : "even";
        // Index 1 is the player's seat in ShowdownHand.
        RecordPlayerDto& hero = hand.players[1];
        hero.hole = DevServer::SplitCards(played.hole);
        hero.handName = played.handName;
        hand.folded = hero.handName.empty();
        // Worked out from the cards just set above, so it must come after them. A folded hand has
        // no category and gets -1.
        hand.category = hand.folded ? -1 : DevServer::BestHand(hero.hole, hand.board).category;
        Record(app, hand);
    }
}

void MakeVeteran(AppDriver& app) {
    DevServer::Account& player = app.Player();
    player.name = "Marina";
    player.avatar = 4;
    player.xp = 2450;
    app.Server.Get<DevServer::Profiles>().Stats(player) = {184, 46, 12'400, 6};

    auto& items = app.Server.Get<DevServer::Items>();
    const DevServer::EquipRequest owned[] = {
        {"frame", "bronze"}, {"frame", "ouro"}, {"cardback", "vinho"}, {"felt", "roxo"},
        {"title", "vip"},    {"avatar", "13"},  {"title", "tubarao"},  {"ticket", "bronze"},
    };
    // An item is granted before it is equipped, so the player owns it by then. Where a kind occurs
    // twice, the later entry is the one left in use: the frame "ouro" and the title "tubarao".
    for (const auto& item : owned) {
        items.Grant(player, item.kind, item.id);
        items.Equip(player, item);
    }
}

}  // namespace Devaze::Testing::Profile

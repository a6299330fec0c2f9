/*
 * Takes a player from the home page into a match, then finds and taps the cards there. The match
 * is either played by the server's room with a given deal, or scripted from a view. Cards are read
 * from the node tree at each call, so an index holds only until the hand changes.
 */
#include "support/app/CoringaRoutes.h"

namespace Devaze::Testing::CoringaRoutes {
namespace {

constexpr double kLongestDeal = 3;

}  // namespace

DevServer::CoringaRoom& Dealer(AppDriver& app) {
    return app.Server.Get<DevServer::CoringaRoom>();
}

void Enter(AppDriver& app, int players, std::string_view stake) {
    app.Tap("CORINGA");
    app.Tap(std::to_string(players) + " JOGADORES");
    app.Tap(stake);
    app.Tap("JOGAR");
}

void StartMatch(AppDriver& app, int players, DevServer::CoringaDeal deal, std::string_view stake) {
    Dealer(app).Timing.Room = 0.5;
    Dealer(app).Deal = std::move(deal);
    app.StartAsGuest();
    Enter(app, players, stake);
    app.WaitFor("SUA VEZ");
    app.Wait(kLongestDeal);
}

void WaitForTurn(AppDriver& app) {
    // A label left from the turn just played could end the next wait at once, so it gets a moment
    // to go.
    app.Wait(0.2);
    app.WaitFor("SUA VEZ", 20);
    app.Wait(0.8);
}

std::vector<Node*> Cards(AppDriver& app) {
    std::vector<Node*> cards;
    for (const auto& card : app.FindNamed("Dyn").Children()) cards.push_back(card.get());
    return cards;
}

std::vector<Node*> Hand(AppDriver& app) {
    std::vector<Node*> cards = Cards(app);
    // Cards that take no taps drop out, so indexes count only the tappable ones.
    std::erase_if(cards, [](const Node* card) { return !card->TakesTaps(); });
    return cards;
}

void TapCard(AppDriver& app, int index) {
    const Node& card = *Hand(app).at(index);
    // Aims 10 units inside the left edge, since a neighbour may cover the middle: at a width of
    // 100, x is 10 - 50 = -40.
    app.Tap(card.ToScreen({10 - card.Width() / 2, 0}));
}

CoringaViewDto SampleView(int players, std::string_view hand) {
    constexpr std::array kNames{"Ana", "Bruno", "Carla", "Davi"};
    CoringaViewDto view{.matchPhase = "playing", .players = players, .mySeat = 0, .secondsLeft = 12, .playable = {0}};
    view.game = {.players = players,
                 .myHand = DevServer::ParseCoringaCards(hand),
                 .top = {"n", 0, 5},
                 .turn = 0,
                 .drawLeft = 40,
                 .phase = "play"};
    for (int seat = 0; seat < players; ++seat) {
        view.seats.push_back({seat, "user-" + std::to_string(seat), kNames.at(seat), seat + 1});
        // The player's count follows the parsed hand: three cards among three players give 3, 5,
        // 5.
        view.game.counts.push_back(seat == 0 ? Count(view.game.myHand) : 5);
    }
    return view;
}

DevServer::ScriptedMatch& StartScripted(AppDriver& app, const CoringaViewDto& view) {
    app.StartAsGuest();
    auto& match = app.Server.Controls.Script("coringa_join", {.Played = DevServer::Game::Coringa});
    // The state must be set before entering, which sends the join that the script answers.
    match.Show(view);
    Enter(app, view.players);
    app.Wait(kLongestDeal + 1);
    return match;
}

}  // namespace Devaze::Testing::CoringaRoutes

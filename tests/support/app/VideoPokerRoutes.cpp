/*
 * Plays the video-poker machine by its buttons, with the cards fixed on the development server,
 * and lets each animation settle before it returns.
 */
#include "support/app/VideoPokerRoutes.h"

#include "devserver/videopoker/VideoPoker.h"

namespace Devaze::Testing::VideoPokerRoutes {
namespace {

/// Enough for five cards to turn over, and for the result.
constexpr double kSettleSeconds = 2.2;

}  // namespace

void Enter(AppDriver& app) {
    app.App().SetGame(GameTruco);
    app.App().OnCasinoPlayClicked();
    app.Wait(kSettleSeconds);
}

void Deal(AppDriver& app, const std::string& cards) {
    // Set before the tap that deals. With the default cards the first five are the hand and the
    // next ones replace what is not held: keeping the kings draws 7h and 7d.
    app.Server.Get<DevServer::VideoPoker>().FixedCards = cards;
    app.Tap("DISTRIBUIR");
    app.Wait(kSettleSeconds);
}

void Hold(AppDriver& app, std::initializer_list<int> places) {
    for (const int place : places) app.Tap(app.FindNamed("Hold" + std::to_string(place)));
}

void Draw(AppDriver& app) {
    app.Tap("TROCAR");
    app.Wait(kSettleSeconds);
}

}  // namespace Devaze::Testing::VideoPokerRoutes

/*
 * Leads the app to the social pages and sets up the other people who appear there. The routes tap
 * through the menu as a player would and pause after a tap for the server's answer. The set-up
 * functions mostly skip the screen and call the server's procedures in the name of an account, so
 * people without a device can act too. Friends and clubs are therefore best made before the page
 * that shows them is opened.
 */
#include "support/app/PeopleRoutes.h"

#include "devserver/player/Referrals.h"
#include "devserver/social/Rankings.h"
#include "net/Payload.h"
#include "support/app/ShellRoutes.h"
#include "support/app/TableRig.h"

namespace Devaze::Testing::People {
namespace {

using DevServer::Account;

// A fixed pause, not a condition: a reply that takes longer is not on the screen yet when the
// route returns.
constexpr double kAnswerSeconds = 0.2;

// Sends a request as that account and fails the test at once if the server refuses, with the
// procedure and the reason. Otherwise a failed set-up would only show later, as something missing
// on a page. Result needs the fields `ok` and `error`.
template <class Result>
Result Accepted(AppDriver& app, Account& caller, const std::string& procedure, const std::string& payload) {
    auto result = Json::Read<Result>(app.Server.Call(caller, procedure, payload));
    if (!result.ok) app.Fail(procedure + " was refused: " + result.error);
    return result;
}

}  // namespace

void TapSocialTile(AppDriver& app, std::string_view tile) {
    app.Tap("Início");
    // This line of text shows that the social section is already open, in which case "SOCIAL" is
    // not tapped again.
    if (!app.Sees("Convide, siga e jogue junto")) app.Tap("SOCIAL");
    TapAndWait(app, tile);
}

void OpenFriends(AppDriver& app) {
    TapSocialTile(app, "AMIGOS");
}

void OpenPrivateTables(AppDriver& app) {
    OpenFriends(app);
    app.Tap("MESA PRIVADA");
}

void OpenClubs(AppDriver& app) {
    TapSocialTile(app, "CLUBES");
}

void OpenBlocked(AppDriver& app) {
    Shell::TapInSettings(app, "Bloqueados");
    app.Wait(kAnswerSeconds);
}

void OpenRanking(AppDriver& app, std::string_view boardTab) {
    // The ranking first loads the board that was selected last, so a change of tab needs a second
    // wait.
    TapAndWait(app, "Ranking");
    if (!boardTab.empty()) TapAndWait(app, boardTab);
}

void TapAndWait(AppDriver& app, std::string_view text) {
    app.Tap(text);
    app.Wait(kAnswerSeconds);
}

void TapTwice(AppDriver& app, std::string_view text) {
    // Taken before the first tap, because the button then changes its text and could no longer be
    // found by it.
    const Vec2 point = app.Find(text).ScreenRect().Center();
    app.Tap(text);
    app.Tap(point);
    app.Wait(kAnswerSeconds);
}

Account& AddRival(AppDriver& app, const std::string& name, int seasonPoints) {
    Account& rival = app.Server.Accounts.Create(name);
    // Experience is set to go with the points: the default of 10 gives 70.
    rival.xp = 7 * seasonPoints;
    app.Server.Get<DevServer::Rankings>().AddPoints(rival, seasonPoints);
    return rival;
}

// Friend requests are addressed by this referral code, not by the account's id.
std::string CodeOf(AppDriver& app, const Account& player) {
    return app.Server.Get<DevServer::Referrals>().CodeOf(player);
}

void AskFriendship(AppDriver& app, Account& from, const Account& to) {
    Accepted<FriendChangeDto>(app, from, "friend_request", Payload("code", CodeOf(app, to)));
}

// Two requests that cross make a friendship: the player's own request answers the one from the
// other account.
void Befriend(AppDriver& app, Account& other) {
    AskFriendship(app, other, app.Player());
    AskFriendship(app, app.Player(), other);
}

PokerClient& AddFriend(AppDriver& app, const std::string& name) {
    PokerClient& client = app.AddPlayer(name);
    Befriend(app, app.AccountOf(client));
    return client;
}

PrivateTableDto HostPrivateTable(AppDriver& app, PokerClient& host) {
    const PrivateTableDto table = app.Await(host.CreatePrivateTableAsync("iniciante", false));
    // The host joins with the id and code from the reply. The same code, in the returned table, is
    // what EnterByCode types.
    app.Await(host.JoinMatchByIdAsync(table.matchId, table.code));
    return table;
}

// Needs at least one member, as the first is read without a check. With just one, the club has
// only its founder. The others join by the id in the founder's reply.
void FoundClub(AppDriver& app, const std::string& name, const std::vector<Account*>& members) {
    const auto founded = Accepted<ClubResultDto>(app, *members.front(), "club_create", Payload("name", name));
    for (Account* member : std::span(members).subspan(1)) {
        Accepted<ClubResultDto>(app, *member, "club_join", Payload("id", founded.clubs.mine.id));
    }
}

void Block(AppDriver& app, Account& by, const Account& whom) {
    Accepted<BlockResultDto>(app, by, "block_player", Payload("userId", whom.id));
}

void EnterByCode(AppDriver& app, const std::string& code) {
    OpenPrivateTables(app);
    app.Type("Código da mesa (6 letras)", code);
    TapAndWait(app, "ENTRAR");
}

void WaitForSeat(AppDriver& app, const std::string& name) {
    // A text counts if it begins with the name, whatever follows it on the seat. Names at one
    // table should therefore not begin alike: "Ana" would also be found in "Anabela".
    const auto shows = [&](const std::string& text) { return text.starts_with(name); };
    app.WaitUntil([&] { return std::ranges::any_of(TableRig::TextsOn(), shows); }, 10, "the seat of " + name);
}

void SwitchAccount(AppDriver& app) {
    Shell::OpenSignInForm(app);
    Shell::FillForm(app, AppDriver::kEmail, AppDriver::kPassword);
    app.Tap("Entrar");
    app.WaitFor("Bem-vindo de volta!");
    Shell::WaitForHome(app);
}

}  // namespace Devaze::Testing::People

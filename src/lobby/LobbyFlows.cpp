/*
 * Takes the player from the lobby into a game and back. The card, play and campo handlers choose a
 * target and wrap its request as a Join, and EnterAsync runs it behind the loading cover with the
 * table already entered. A failed join closes the table again and turns the server's message into
 * a toast. Leaving goes the other way: the menu returns first, then the server is told, then the
 * lobby's figures are refreshed twice.
 */
#include "lobby/LobbyRoot.h"
#include "lobby/home/HomePage.h"
#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "root/Telemetry.h"
#include "table/TableScene.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

constexpr const char* kEnteringTable = "Entrando na mesa...";
constexpr const char* kEnteringTournament = "Entrando no torneio...";
constexpr const char* kTableFailure = "Não foi possível entrar na mesa";

/// How long the server takes to put a leaver's chips back in the wallet.
constexpr double kSettleSeconds = 1.5;

struct Refusal {
    std::string_view serverWord;
    std::string_view toast;
};

/// The first whose word the server used wins.
constexpr std::array<Refusal, 5> kRefusals{{
    {"começou", "O torneio já começou. Tente de novo."},
    {"cheio", "Esta sala está cheia. Tente de novo."},
    {"já jogou", "Você já jogou o desafio de hoje."},
    {"conta nova", "Outra conta nova da sua rede já fez o desafio de hoje."},
    {"anterior", "Derrote o chefe anterior para liberar este."},
}};

// The shortage of chips is tested first because its toast depends on what was being entered, while
// the table's toasts are fixed. A message that matches nothing gets the flow's general failure
// text.
std::string_view RefusalToast(std::string_view message, const EnterTexts& texts) {
    if (Text::ContainsIgnoreCase(message, "insuficientes")) return texts.tooFewChips;
    for (const Refusal& refusal : kRefusals) {
        if (Text::ContainsIgnoreCase(message, refusal.serverWord)) return refusal.toast;
    }
    return texts.failure;
}

/// Empty when the player has seen the tournament's end.
std::string LeaveToast(const std::string& goneReason, const TournamentViewDto* tournament) {
    // A recorded reason outranks the tournament's state, and without a tournament the player has
    // left a plain table.
    if (!goneReason.empty()) return goneReason + " Você voltou ao lobby.";
    if (!tournament) return "As fichas voltam para a carteira quando a mão terminar";
    if (tournament->phase == "lobby") return "Inscrição devolvida";
    // A place of 0 means that the player is still in: leaving then gets a toast, while a player
    // with a place gets none.
    return tournament->phase == "running" && tournament->myPlace == 0 ? "Você saiu do torneio" : "";
}

/// As a task of its own, so that a join that throws at once fails like any other.
Task<> RunJoin(Join join, std::shared_ptr<PokerClient> client) {
    co_await join(*client);
}

}  // namespace

void LobbyRoot::BuildLoading(Node& root) {
    _loading = Stretch(Img(root, "Loading", kBlack.WithAlpha(0.7f)));
    _loading->SetTakesTaps(true);
    _loading->Hide();
    _loadingText = Stretch(T(_loading, "Text", 52, Align::Center, kWhite, FontStyle::Bold));
}

Task<> LobbyRoot::EnterAsync(Join join, EnterTexts texts, std::optional<Campo> campo) {
    const ServerCall call = BeginCall(_busy);
    if (!call) co_return;
    // Both are written on each entry, and emptied without a campo, so the look of an earlier campo
    // doesn't carry over to the next table.
    Campos::FeltAtivo = campo ? campo->FeltId : "";
    Campos::EstiloAtivo = campo ? campo->EstiloFichas : "";

    _loadingText->SetText(texts.loading);
    _loading->Show();
    // Covers each way out below, including the early returns.
    const ScopeExit hideLoading([this] { _loading->Hide(); });

    Telemetry::SeatRequest(campo ? campo->Id : "");
    _table->Enter(call.Client());
    // Settled hands a failure back as a value instead of throwing, so the checks below run for
    // both outcomes. The pointer is null when the join went through.
    const std::exception_ptr failure = co_await RunJoin(std::move(join), call.Client()).Settled();
    // The end of a session closes the table itself, and has its own message.
    if (call.AccountChanged() || call->SessionWasEnded) co_return;

    failure ? Telemetry::SeatFailed() : Telemetry::SeatAccepted();
    // The player left during the join, or the match vanished: the leave flow has said what there is to say.
    if (!_table->IsShown()) co_return;
    // The menu stays up until the join has succeeded, so a failure has only the table to undo.
    if (!failure) co_return HideMenu();

    _table->Exit();
    Log::Warning(texts.failure + ": " + MessageOf(failure));
    ShowToast(RefusalToast(MessageOf(failure), texts));
    co_await RefreshHomeAsync();
}

Task<> LobbyRoot::EnterCustomAsync(Join join, EnterTexts texts) {
    return EnterAsync(std::move(join), std::move(texts));
}

Task<> LobbyRoot::EnterTableAsync(std::string tierId) {
    return EnterAsync([tierId](PokerClient& client) { return client.JoinTableAsync(tierId); },
                      {kEnteringTable, kTableFailure, "Fichas insuficientes para esta mesa"});
}

Task<> LobbyRoot::EnterTournamentAsync(std::string tournamentId, bool useTicket) {
    // The flag also picks the refusal text: the same server complaint means a missing ticket in
    // one case and missing chips in the other.
    return EnterAsync(
        [=](PokerClient& client) { return client.JoinTournamentAsync(tournamentId, useTicket); },
        {kEnteringTournament, "Não foi possível entrar no torneio",
         useTicket ? "Você não tem ingresso para este torneio" : "Fichas insuficientes para a inscrição"});
}

void LobbyRoot::EnterTournament(const std::string& tournamentId) {
    EnterTournamentAsync(tournamentId, false);
}

void LobbyRoot::EnterChallenge(const std::string& rpcId, const std::optional<std::string>& payload) {
    EnterAsync([=](PokerClient& client) { return client.JoinChallengeAsync(rpcId, payload); },
               {"Abrindo a partida...", "Não foi possível abrir a partida", "Fichas insuficientes"});
}

void LobbyRoot::EnterCampo(const Campo& campo) {
    const std::string payload = Campos::CargaDeEntrada(campo);
    EnterAsync(
        [payload](PokerClient& client) { return client.JoinChallengeAsync("quick_join", payload); },
        {campo.Torneio ? kEnteringTournament : kEnteringTable, kTableFailure, "Fichas insuficientes para este campo"},
        campo);
}

std::optional<Campo> LobbyRoot::CampoEscolhido() {
    const std::optional<Campo> campo = Campos::PorId(Campos::Selecionado());
    // A selected campo that isn't released counts as no choice, and the play button then falls
    // back to a tier.
    return campo && campo->Liberado ? campo : std::nullopt;
}

void LobbyRoot::OnCardEnter(int index) {
    // The index is a place in the list behind the open category, so the lists must be in the same
    // order as the cards on show. A null item is ignored.
    if (_lobby.Cat == LobbyCat::Devaze) {
        if (const auto* tier = ItemAt(_tiers, index)) EnterTableAsync(tier->id);
    } else if (_lobby.Cat == LobbyCat::BjMesas) {
        if (const auto* tier = ItemAt(_lobby.BlackjackTiers, index)) EnterBlackjack(tier->id, "");
    } else if (_lobby.CatIsBjTour()) {
        if (const auto* tournament = ItemAt(_lobby.BjView, index)) EnterBlackjack("", tournament->id);
    } else if (_lobby.CatIsPokerTour()) {
        const auto* tournament = ItemAt(_lobby.TourView, index);
        // A held ticket is used before chips. The card's second button goes through
        // EnterTournament, which pays with chips even then.
        if (tournament) EnterTournamentAsync(tournament->id, Collection::Tickets(tournament->id) > 0);
    }
}

void LobbyRoot::OnCardEnter2(int index) {
    const auto* tournament = ItemAt(_lobby.TourView, index);
    if (tournament && _lobby.CatIsPokerTour()) EnterTournament(tournament->id);
}

void LobbyRoot::OnPlayClicked() {
    // The halls get the first say, then the chosen campo, then the best tier the player can
    // afford. If none applies, the tap does nothing.
    if (_home->Rooms.HallPlaySelected()) return;
    if (const std::optional<Campo> campo = CampoEscolhido()) {
        EnterCampo(*campo);
    } else if (const TierDto* pick = _lobby.BestAffordable()) {
        EnterTableAsync(pick->id);
    }
}

void LobbyRoot::OnCasinoPlayClicked() {
    // Video poker answers only under the third pill, which offers no way to it.
    if (!_busy && _net && _lobby.Game == GameTruco) EnterVideoPoker();
}

Task<> LobbyRoot::OnLeaveRequested() {
    const ServerCall call = BeginCall();
    if (!call) co_return;
    // Must come before Exit, since the reason and the tournament are read from the table that is
    // about to close.
    const std::string toast = LeaveToast(_table->TakeGoneReason(), _table->Tournament());
    _table->Exit();
    ShowMenu();
    GoTo(TabHome);
    {
        // Busy only while the server handles the leave, so the refreshes and the wait below don't
        // hold up another entry.
        const BusyScope leaving(_busy);
        co_await call->LeaveTableAsync();
    }
    if (call.AccountChanged()) co_return;
    if (!toast.empty()) ShowToast(toast);

    // Puts the scheduled refresh off, because this flow refreshes by itself: once now, and again
    // after 1.5 seconds, when the chips should be back in the wallet.
    _nextRefresh = Clock::Now() + kSettleSeconds;
    co_await RefreshHomeAsync();
    co_await LoadProfileAsync();
    LoadItems();
    co_await RealSeconds(kSettleSeconds);
    co_await RefreshHomeAsync();
}

void LobbyRoot::ExitToMenuFromReminder() {
    // An open table needs the full leave flow. Otherwise casino screens are closed only if neither
    // the menu nor a shell panel is showing, so a player already in the lobby isn't moved.
    if (_table->IsShown()) {
        OnLeaveRequested();
    } else if (!_menu->IsActive() && !ShellPanelShown()) {
        ExitCasinoScreens();
        ReturnFromGame();
    }
}

}  // namespace Devaze::Game

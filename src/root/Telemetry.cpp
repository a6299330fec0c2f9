/*
 * Turns sign-ins, pauses, table states and lobby actions into named events on one queue.
 * OnLoggedIn subscribes the handlers and opens a play session, which ends on quitting, on a change
 * of user or after a long pause. A seat request is followed through its acceptance to the first
 * table state after it, which yields the waiting time.
 */
#include "root/Telemetry.h"

#include "net/Payload.h"
#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/host/Frame.h"
#include "root/telemetry/Context.h"
#include "root/telemetry/EventQueue.h"

namespace Devaze::Game::Telemetry {
namespace {

constexpr double SessionGapSeconds = 1800;
constexpr double kLobbyViewSeconds = 30;

struct PlaySession {
    std::string userId;
    double startedAt = 0;
};

struct SeatWait {
    std::string campo;
    double requestedAt = 0;
    bool accepted = false;
};

/// Its times are on the real clock, which runs through a pause.
struct State {
    EventQueue queue;
    // Weak, so that telemetry does not keep a client alive after its owner drops it.
    std::weak_ptr<PokerClient> client;
    /// Every batch goes with the context of the moment it is sent.
    std::string context;
    std::optional<PlaySession> session;
    std::optional<SeatWait> seat;
    std::optional<double> pausedAt;
    std::optional<double> lobbyViewedAt;
    Subscriptions subscriptions;
};

State state;
const ProcessState forgetOnRestart([] { state = {}; });

int64_t MsSince(double moment) {
    return static_cast<int64_t>((Clock::Real() - moment) * 1000);
}

void Flush() {
    state.queue.FlushAsync(state.client.lock(), state.context);
}

void BeginSession(std::string userId, bool isNewUser) {
    state.session = {std::move(userId), Clock::Real()};
    Track("session_start", Payload("is_new_user", isNewUser, "boot_ms", MsSince(0)));
}

// `at` may lie in the past: OnPause passes the moment the pause began, so the time away is not
// counted. Without a session nothing happens.
void EndSession(double at) {
    if (!state.session) return;
    Track("session_end", Payload("dur_s", static_cast<int64_t>(std::max(0.0, at - state.session->startedAt))));
    state.session.reset();
    state.context = BuildContext(NewId('s'));
    Flush();
}

void Tick() {
    if (!state.queue.IsDue()) return;
    // Without a connection the events stay queued for a later tick.
    if (const auto client = state.client.lock(); client && client->IsConnected()) Flush();
}

void OnPause(bool paused) {
    if (paused) {
        state.pausedAt = Clock::Real();
        Flush();
        return;
    }
    // Taking the moment out makes a second resume notice do nothing. A pause from 100 s to 2000 s
    // exceeds the gap of 1800: a session begun at 40 s ends with a duration of 60, and a new one
    // starts now.
    const std::optional<double> pausedAt = std::exchange(state.pausedAt, std::nullopt);
    const auto client = state.client.lock();
    if (!pausedAt || Clock::Real() - *pausedAt <= SessionGapSeconds || !state.session || !client) return;
    EndSession(*pausedAt);
    BeginSession(client->UserId(), false);
}

void OnQuit() {
    EndSession(Clock::Real());
}

const char* ModeOf(const TableViewDto& table) {
    if (table.tournament) return "tournament";
    return table.challenge && !table.challenge->title.empty() ? "challenge" : "cash";
}

void OnState(const TableViewDto& table) {
    // States that arrive before the acceptance do not count as being seated. Emptying the seat
    // then limits each request to one event.
    if (!state.seat || !state.seat->accepted) return;
    const SeatWait seat = *std::exchange(state.seat, std::nullopt);

    int humans = 0;
    int bots = 0;
    for (const auto& player : table.players) {
        // A player entry without a user id counts as neither human nor bot.
        if (!player.userId.empty()) ++(player.isBot ? bots : humans);
    }
    Track("table_seated", Payload("campo", seat.campo, "mode", ModeOf(table), "humans", humans, "bots", bots, "wait_ms",
                                  MsSince(seat.requestedAt)));
}

}  // namespace

void OnLoggedIn(const std::shared_ptr<PokerClient>& client, bool isNewUser) {
    state.client = client;
    // Signing in again would otherwise leave each handler subscribed twice.
    state.subscriptions.Clear();
    state.subscriptions += client->StateReceived.Subscribe(OnState);
    state.subscriptions += Frame::Ticked().Subscribe(Tick);
    state.subscriptions += Lifecycle::PauseChanged().Subscribe(OnPause);
    state.subscriptions += Lifecycle::Quitting().Subscribe(OnQuit);

    // The same user signing in again carries on the running session.
    if (state.session && state.session->userId == client->UserId()) return;
    // EndSession makes a new context only when it closes a session, so the first sign-in needs one
    // from here.
    if (state.context.empty()) state.context = BuildContext(NewId('s'));
    EndSession(Clock::Real());
    BeginSession(client->UserId(), isNewUser);
}

void Track(std::string name, std::string props) {
    state.queue.Track(std::move(name), std::move(props));
}

void LobbyView() {
    // A view at 100 s silences those before 130 s; the skipped ones do not extend the wait.
    if (state.lobbyViewedAt && Clock::Real() - *state.lobbyViewedAt < kLobbyViewSeconds) return;
    state.lobbyViewedAt = Clock::Real();
    Track("lobby_view");
}

void InviteSent(const std::string& channel) {
    Track("invite_sent", Payload("channel", channel));
}

void SeatRequest(const std::string& campo) {
    state.seat = {campo, Clock::Real()};
    Track("table_seat_request", Payload("campo", campo));
}

void SeatAccepted() {
    if (state.seat) state.seat->accepted = true;
}

void SeatFailed() {
    state.seat.reset();
}

}  // namespace Devaze::Game::Telemetry

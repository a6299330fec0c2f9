#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/HeldMatch.h"
#include "net/records/AccountRecords.h"
#include "net/records/BlackjackRecords.h"
#include "net/records/ChallengeRecords.h"
#include "net/records/CoringaRecords.h"
#include "net/records/HandRecords.h"
#include "net/records/ItemRecords.h"
#include "net/records/LobbyRecords.h"
#include "net/records/MessageRecords.h"
#include "net/records/PokerRecords.h"
#include "net/records/ProfileRecords.h"
#include "net/records/ProgressRecords.h"
#include "net/records/RankingRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/SocialRecords.h"
#include "net/records/StoreRecords.h"
#include "net/records/TrucoRecords.h"
#include "net/records/VideoPokerRecords.h"
#include "platform/core/Event.h"
#include "platform/core/Prefs.h"
#include "platform/core/Task.h"

namespace Devaze::Platform {
class ApiError;
class GameClient;
class GameSocket;
struct AccountDetails;
struct Login;
struct MatchMessage;
struct ServerNotification;
struct Session;
}  // namespace Devaze::Platform

namespace Devaze::Net {

using Platform::Event;
using Platform::Task;

// In net/records/MttRecords.h.
struct BjMttListDto;
struct BjMttRegisterDto;
struct BjMttStatusDto;
struct MttListDto;
struct MttRegisterDto;
struct MttStatusDto;

/// The app's connection to the game server: the account, the remote procedures and the matches.
///
/// Make it with `std::make_shared`. An operation keeps the client alive until it ends, so the client may be dropped at
/// any moment. An empty text stands for no id and no code.
class PokerClient : public std::enable_shared_from_this<PokerClient> {
public:
    /// How an account operation ends: none on success, else one sentence for the player. Its task never fails.
    using Problem = std::optional<std::string>;

    struct SessionEndedException : Platform::Error {
        SessionEndedException() : Error("A sessão desta conta terminou.", "SessionEndedException") {}
    };
    struct EmailTakenException : Platform::Error {
        EmailTakenException() : Error("", "EmailTakenException") {}
    };
    struct SocialUnavailableException : Platform::Error {
        SocialUnavailableException() : Error("", "SocialUnavailableException") {}
    };

    struct AccountInfo {
        std::string Email;
        bool HasGoogle = false;
        bool HasApple = false;

        bool IsGuest() const { return Email.empty() && !HasGoogle && !HasApple; }
        std::string Label() const;
    };

    static constexpr const char* LinkedKey = "device_linked_account";
    /// The problem of a sign-in that the player called off.
    static constexpr const char* kLoginCancelled = "Login cancelado.";

    /// The store keeps the device's identity, and must outlive the client.
    explicit PokerClient(Platform::PrefStore& prefs = Platform::Prefs()) : _prefs(prefs) {}

    // The newest state of each game, raised by `Pump`.
    Event<TableViewDto> StateReceived;
    Event<BjTableDto> BlackjackStateReceived;
    Event<TrucoViewDto> TrucoStateReceived;
    Event<CoringaViewDto> CoringaStateReceived;

    // Raised as they arrive.
    Event<std::string> ErrorReceived;
    Event<ReactionDto> ReactionReceived;
    Event<ChatMsgDto> ChatReceived;
    Event<ChatErrorDto> ChatErrorReceived;
    Event<int, std::string, NoticeDto> Notified;  ///< code, subject, content

    Event<std::string> StatusChanged;
    Event<> ConnectionLost;        ///< a reconnect starts
    Event<> Resynced;              ///< the held match is good again
    Event<std::string> MatchGone;  ///< recovery gave the match up, for this reason
    Event<> SessionEnded;          ///< the server refused the session; the device's identity is forgotten

    bool CreatedAccount = false;   ///< the last sign-in made a new account
    bool SessionWasEnded = false;  ///< the player must sign in again
    std::string DebugUserId;       ///< stands in for `UserId` while there is no session
    std::string PrivateCode;       ///< of the private table being played

    // ---- The frame, pauses and recovery

    /// Once per frame: delivers the states that arrived, and resumes after a stall.
    void Pump();
    void NotePause();
    /// Checks the socket after a short time away and replaces it after a long one. Never fails.
    Task<> ResumeAsync(double awaySeconds);
    bool IsRecovering() const { return _resuming; }
    /// Leaves the poker match, forgets the others and closes the socket. Never fails.
    Task<> LeaveAsync();

    // ---- The account

    /// Signs in with the device's identity. False when the player has to choose how to enter.
    Task<bool> ConnectAsync(std::string scheme, std::string host, int port, std::string serverKey,
                            std::string username);
    Task<Problem> StartGuestAsync();
    Task<Problem> RegisterEmailAsync(std::string email, std::string password);
    Task<Problem> LoginEmailAsync(std::string email, std::string password);
    Task<Problem> LinkEmailAsync(std::string email, std::string password);
    Task<Problem> LoginSocialAsync(std::string provider);
    Task<Problem> LinkSocialAsync(std::string provider);
    Task<Problem> EnterWithAppleAsync();
    Task<Problem> RequestPasswordResetAsync(std::string email);
    Task<Problem> ConfirmPasswordResetAsync(std::string email, std::string code, std::string password);
    Task<Problem> LogoutAsync();
    Task<Problem> DeleteAccountAsync();
    Task<AccountInfo> GetAccountInfoAsync();
    Task<int> GetChipsAsync();

    void ClearSessionEnded() { SessionWasEnded = false; }
    std::string UserId() const;
    std::string Username() const;
    /// There is a session and a socket, which may be down.
    bool IsConnected() const { return _session && _socket; }

    static bool HasSavedAccount(const Platform::PrefStore& prefs = Platform::Prefs());
    static bool AutoGuestRequested(const Platform::PrefStore& prefs = Platform::Prefs());
    /// Four digits that follow from the device's identity, for a guest's name.
    static std::string StableSuffix(std::string_view deviceId);
    static std::string FriendlyAuthError(const Platform::ApiError& error);

    // ---- Matches: at most one of each game is held.
    // A join fails with the server's error. One that a leave of its game overtakes holds nothing, gives back any seat
    // it got, and fails with a `CancelledError`. A leave never fails.

    Task<> JoinTableAsync(std::string tier);
    Task<> JoinCampoAsync(std::string campo);
    Task<> JoinTournamentAsync(std::string tournament, bool useTicket);
    Task<> JoinChallengeAsync(std::string rpcId, std::optional<std::string> payload = std::nullopt);
    Task<> JoinOmahaAsync(std::string tier);
    Task<> JoinMatchByIdAsync(std::string matchId, std::string privateCode = {});
    Task<> WatchMatchAsync(std::string matchId, std::string privateCode = {});
    Task<> WatchFriendAsync(std::string userId);
    /// When the seat is refused, goes back to watching and fails with that refusal.
    Task<> SitFromSpectatorAsync();
    Task<> LeaveTableAsync();
    bool IsSpectating() const { return !_watchMatchId.empty() && _watchMatchId == _poker.id; }

    Task<> JoinBlackjackAsync(std::string tier);
    Task<> JoinBlackjackTournamentAsync(std::string tournament);
    Task<> RejoinBlackjackAsync();
    Task<> LeaveBlackjackAsync();
    void ForgetBlackjackMatch() { _blackjack.Forget(); }
    bool HasBlackjackMatch() const { return _blackjack.IsHeld(); }

    Task<> JoinTrucoAsync(std::string variant, int players, int stake, bool catchSignals);
    Task<> RejoinTrucoAsync();
    Task<> LeaveTrucoAsync();
    void ForgetTrucoMatch() { _truco.Forget(); }
    bool HasTrucoMatch() const { return _truco.IsHeld(); }

    Task<> JoinCoringaAsync(int players, int stake);
    Task<> RejoinCoringaAsync();
    Task<> LeaveCoringaAsync();
    void ForgetCoringaMatch() { _coringa.Forget(); }
    bool HasCoringaMatch() const { return _coringa.IsHeld(); }

    bool HasActiveMatch() const;
    /// Whether a failure means that the server no longer has the match.
    static bool IsMatchNotFound(const std::exception& error);
    static bool IsMatchNotFound(const std::exception_ptr& failure);

    // ---- The player's moves. They never fail, need not be awaited, and do nothing without their match.

    Task<> SendActionAsync(const ActionDto& action);
    Task<> SendRebuyAsync();
    Task<> SendAddonAsync();
    Task<> SendReactionAsync(std::string_view id);
    /// Goes to the Truco or Coringa match when one is held, else to the blackjack or the poker table.
    Task<> SendChatAsync(std::string_view text, bool blackjack);

    /// 0 takes a placed bet back.
    Task<> BlackjackBetAsync(int amount);
    Task<> BlackjackInsuranceAsync(bool take);
    Task<> BlackjackActionAsync(std::string_view type);
    Task<> SendBlackjackReactionAsync(std::string_view id);

    Task<> TrucoPlayAsync(int index);
    Task<> TrucoActionAsync(std::string_view type);
    Task<> TrucoOnzeAsync(bool play);
    Task<> SendTrucoReactionAsync(std::string_view id);

    /// `last` announces the last card.
    Task<> CoringaPlayAsync(int index, int color, bool last);
    Task<> CoringaActionAsync(std::string_view type);
    Task<> SendCoringaReactionAsync(std::string_view id);

    // ---- Remote procedures. A task fails when no readable reply came; a reply whose `ok` is false is no failure.

    Task<TierListDto> ListLobbyAsync();
    Task<OmahaListDto> ListOmahaAsync();
    Task<FreerollDto> GetFreerollAsync();
    Task<DailyChallengeDto> GetDailyAsync();
    Task<CampaignDto> GetCampaignAsync();

    Task<VpReplyDto> VideoPokerStateAsync();
    Task<VpReplyDto> VideoPokerDealAsync(int coins, int denom);
    Task<VpReplyDto> VideoPokerDrawAsync(const std::vector<bool>& holds);

    Task<MttListDto> GetMttListAsync();
    Task<MttRegisterDto> RegisterMttAsync(const std::string& tournamentId);
    Task<MttStatusDto> GetMttStatusAsync(const std::string& tournamentId);
    Task<BjMttListDto> GetBjMttListAsync();
    Task<BjMttRegisterDto> RegisterBjMttAsync(const std::string& tournamentId);
    Task<BjMttStatusDto> GetBjMttStatusAsync(const std::string& tournamentId);

    Task<RewardsDto> GetRewardsAsync();
    Task<ClaimResultDto> ClaimDailyAsync();
    Task<ClaimResultDto> ClaimRescueAsync();
    Task<MissionsDto> GetMissionsAsync();
    Task<MissionClaimDto> ClaimMissionAsync(std::string_view id);
    Task<PassDto> GetPassAsync();
    Task<PassClaimDto> ClaimPassAsync(std::string_view track, int level);
    Task<PassClaimDto> ClaimPassAllAsync();
    Task<WheelDto> GetWheelAsync();
    Task<WheelSpinDto> SpinWheelAsync();
    Task<AchievementsDto> GetAchievementsAsync();
    Task<AchievementsDto> SeeAchievementsAsync();
    Task<AchievementClaimDto> ClaimAchievementAsync(std::string_view id);
    Task<AchievementClaimDto> ClaimAllAchievementsAsync();
    Task<AlbumDto> GetAlbumAsync();
    Task<AlbumClaimDto> ClaimAlbumPageAsync(int page);
    Task<AlbumClaimDto> ClaimAlbumAllAsync();
    Task<WelcomeBackDto> GetWelcomeBackAsync();
    Task<WelcomeClaimDto> ClaimWelcomeBackAsync();
    Task<SpecialOfferDto> GetSpecialOfferAsync();
    Task<ReferralDto> GetReferralAsync();
    Task<ReferralRedeemDto> RedeemReferralAsync(std::string_view code);

    Task<ItemsDto> GetItemsAsync();
    Task<EquipResultDto> EquipItemAsync(std::string_view kind, std::string_view id);
    Task<CosmeticShopDto> GetCosmeticShopAsync();
    Task<CosmeticBuyDto> BuyCosmeticAsync(std::string_view kind, std::string_view id);
    Task<IapAppleRedeemResultDto> RedeemAppleAsync(std::string_view signedTransaction);

    Task<ProfileDto> GetProfileAsync();
    Task<ProfileResultDto> UpdateProfileAsync(std::string_view name, int avatar);
    Task<RankingDto> GetRankingAsync(std::string_view board, int limit);
    Task<ClubsDto> GetClubsAsync();
    Task<ClubResultDto> CreateClubAsync(std::string_view name);
    Task<ClubResultDto> JoinClubAsync(std::string_view id);
    Task<ClubResultDto> LeaveClubAsync();
    Task<FriendsDto> GetFriendsAsync();
    Task<FriendChangeDto> FriendRequestAsync(std::string_view code);
    /// `rpc` is "friend_accept" or "friend_decline"; anything else removes the friend.
    Task<FriendChangeDto> FriendActionAsync(std::string_view rpc, std::string_view userId);
    Task<FriendJoinDto> FriendJoinInfoAsync(std::string_view userId);
    Task<FriendWatchDto> FriendWatchInfoAsync(std::string_view userId);
    Task<PrivateTableDto> CreatePrivateTableAsync(std::string_view tier, bool bots);
    Task<PrivateTableDto> FindPrivateTableAsync(std::string_view code);
    Task<HandHistoryDto> GetHandHistoryAsync();
    Task<HandReplyDto> GetHandAsync(std::string_view id);

    /// The last five messages of `context` go with the report.
    Task<PlayerReportResultDto> ReportPlayerAsync(std::string_view userId, std::string_view reason,
                                                  const std::vector<ChatMsgDto>& context = {});
    Task<BlockResultDto> BlockPlayerAsync(std::string_view userId, bool block);
    Task<BlockedListDto> ListBlockedAsync();
    Task<ChatPrefResultDto> SetChatPrefAsync(bool on);
    Task<ChatPrefResultDto> GetChatPrefAsync();

    Task<RgDto> GetResponsibleAsync();
    Task<RgResultDto> SetSpendLimitAsync(int limitCents);
    Task<RgResultDto> PauseAsync(int days);
    Task<ReportResultDto> ReportProblemAsync(const std::string& category, const std::string& message);
    /// `payload` is JSON text, sent as it is.
    Task<MetricsAckDto> SendMetricsAsync(const std::string& payload);

    /// The text as it stands between the quotes of a JSON string.
    static std::string JsonEscape(std::string_view text);

private:
    using SessionPtr = std::shared_ptr<Platform::Session>;
    using Metadata = std::map<std::string, std::string>;
    struct Matchmaking;

    // ClientSocket.cpp
    void Status(const std::string& text) { StatusChanged.Raise(text); }
    Task<> OpenSocketAsync();
    Task<> EnsureSocketAsync();
    void Listen(Platform::GameSocket& socket);
    void Receive(const Platform::MatchMessage& message);
    void Notify(const Platform::ServerNotification& notification);
    void ClearPending();
    std::array<HeldMatch*, 4> Matches() { return {&_poker, &_blackjack, &_truco, &_coringa}; }

    // ClientRecovery.cpp
    void OnSocketClosed();
    Task<> RecoverAsync(bool probeFirst, std::string warning);
    Task<bool> SocketHealthyAsync();
    Task<> ReconnectAsync();
    Task<> AttemptReconnectAsync();
    Task<> RejoinAsync();
    void ForgetEveryMatch();

    // ClientSession.cpp
    Task<> StartGuestInternalAsync();
    Task<SessionPtr> AuthenticateGuestAsync(std::string deviceId);
    Task<> SwitchAccountAsync(SessionPtr next);
    Task<> EnsureSessionAsync();
    /// Renews the session when it is about to expire, runs the call, and ends the session if the server refuses it.
    template <class Result>
    Task<Result> WithSessionAsync(std::function<Task<Result>()> call);
    Task<> SessionEndedAsync();
    Task<> SignOutAsync(bool deleteAccount);
    void SetSession(SessionPtr session, std::string deviceId);
    void StoreDevice(const std::string& deviceId, bool linked);
    void ForgetDevice();
    void SetLinked(bool linked);
    Platform::GameClient& Server() const;

    // ClientAccount.cpp
    Task<Problem> GuardAsync(Task<> operation);
    Task<> SignInAsync(Platform::Login login, bool create);
    Task<> SignInSocialAsync(std::string provider, bool create);
    Task<> RegisterAsync(Platform::Login login);
    Task<> LinkAsync(Platform::Login login);
    Task<> LinkProviderAsync(std::string provider);
    Task<Problem> ResetCallAsync(std::string rpcId, PasswordResetRequestDto request);
    Task<Platform::AccountDetails> ReadAccountAsync();

    // ClientMatches.cpp
    Task<> FindAndJoinAsync(HeldMatch* match, Matchmaking search);
    Task<> PrepareAsync(const HeldMatch::Join* join, std::string status);
    Task<> RejoinHeldAsync(HeldMatch* match, std::string missing, std::string joining = {}, std::string joined = {});
    /// Joins on the socket and holds the match. `join` must outlive the task.
    Task<> EnterAsync(const HeldMatch::Join* join, std::string matchId, Metadata metadata = {});
    void ClearWatch();
    Task<> LeaveHeldAsync(HeldMatch* match);
    static Metadata PokerMetadata(const std::string& privateCode, bool spectate);

    // ClientSends.cpp
    enum class OnFailure { Report, KeepQuiet };
    Task<> SendAsync(const HeldMatch* match, int64_t opCode, std::string json, OnFailure onFailure = OnFailure::Report);

    // ClientCalls.h and ClientProcedures.cpp
    template <class Reply>
    Task<Reply> CallAsync(std::string rpcId, std::optional<std::string> payload = std::nullopt);
    Task<std::string> CallTextAsync(std::string rpcId, std::optional<std::string> payload);

    Platform::PrefStore& _prefs;
    std::shared_ptr<Platform::GameClient> _client;
    std::shared_ptr<Platform::GameSocket> _socket;
    bool _closing = false;  // the client closed the socket itself, so nothing is to be recovered

    SessionPtr _session;
    std::string _deviceId;
    std::string _baseUsername = "Jogador";
    int _signIn = 0;           // counts sign-ins and sign-outs, so that a late answer knows it is late
    bool _recovering = false;  // the session is being ended already

    HeldMatch _poker;
    HeldMatch _blackjack;
    HeldMatch _truco;
    HeldMatch _coringa;
    std::string _watchMatchId;
    std::string _watchCode;

    bool _resuming = false;
    std::optional<double> _lastPump;  // these three on `Clock::Real`
    std::optional<double> _pausedAt;
    std::optional<double> _lastResume;
};

}  // namespace Devaze::Net

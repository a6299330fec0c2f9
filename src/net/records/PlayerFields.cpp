/*
 * Lists the members that take part in the JSON form of the profile, account, club, friend and
 * hand-history records. It mirrors the lobby's list of fields: same namespace, same macro, and
 * inner records ahead of the ones that contain them, as with `StatsDto` before `ProfileDto`. No
 * record here uses the derived form. The structs live in the headers included above, and each list
 * must follow its struct when a member is renamed.
 */
#include "net/records/AccountRecords.h"
#include "net/records/HandRecords.h"
#include "net/records/ProfileRecords.h"
#include "net/records/SocialRecords.h"
#include "platform/core/JsonRecord.h"

namespace Devaze::Platform::Json::Detail {

using namespace Net;

JSON_RECORD(StatsDto, handsPlayed, handsWon, biggestPot, bestHand);
JSON_RECORD(ProfileDto, name, username, avatar, frame, title, level, xp, xpFloor, xpNext, stats);
JSON_RECORD(ProfileResultDto, ok, error, profile);

JSON_RECORD(WalletDto, chips);
JSON_RECORD(PasswordResetRequestDto, email, code, password);
JSON_RECORD(PasswordResetResultDto, ok, error);
JSON_RECORD(RgDto, limitCents, pendingLimitCents, pendingEffectiveInMs, pausedUntil, options);
JSON_RECORD(RgResultDto, ok, error, state);
JSON_RECORD(ReportClientDto, version, platform, device);
JSON_RECORD(ReportRequestDto, category, message, client);
JSON_RECORD(ReportResultDto, ok, error, ticket);
JSON_RECORD(MetricsAckDto, ok);
JSON_RECORD(AppVersionDto, latestCode, latestName, minCode, url, notes);

JSON_RECORD(ClubMemberDto, userId, name, avatar, score, owner, isMe);
JSON_RECORD(ClubMineDto, id, name, points, rank, max, members);
JSON_RECORD(ClubSummaryDto, id, name, members, points, rank);
JSON_RECORD(ClubsDto, mine, top, createCost, maxMembers, prize, minPoints);
JSON_RECORD(ClubResultDto, ok, error, clubs);
JSON_RECORD(FriendWhereDto, kind, name, joinable, watchable);
JSON_RECORD(FriendDto, userId, name, avatar, frame, title, online, where);
// Shares its first six fields with `FriendDto`, then carries `t` in place of `online` and `where`.
// Code that shows both kinds of entry can rely only on the shared six.
JSON_RECORD(PendingFriendDto, userId, name, avatar, frame, title, t);
JSON_RECORD(FriendLimitsDto, friends, incoming, outgoing);
JSON_RECORD(FriendsDto, code, friends, incoming, outgoing, limits);
JSON_RECORD(FriendChangeDto, ok, error, becameFriends, friends);
JSON_RECORD(FriendJoinDto, ok, error, matchId, kind, tier, name, code);
// Has no `tier`, unlike the otherwise similar `FriendJoinDto`, so the two replies cannot be
// handled as one shape.
JSON_RECORD(FriendWatchDto, ok, error, matchId, kind, name, code);
JSON_RECORD(PrivateTableDto, ok, error, code, matchId, tier, name, bots, buyIn);
JSON_RECORD(PlayerReportResultDto, ok, error, duplicate);
JSON_RECORD(BlockResultDto, ok, error, blocked);
JSON_RECORD(BlockedPlayerDto, userId, name, avatar);
// Has `ok` but no `error`, so a failed list comes without a text to show.
JSON_RECORD(BlockedListDto, ok, players);

// The short form of a hand: it has no players, actions or blinds. Those are in `HandRecordDto`,
// which has an `id` of its own.
JSON_RECORD(HandSummaryDto, id, t, tableName, kind, result, net, pot, hole, board, handName, folded);
JSON_RECORD(SessionStatDto, table, tableName, hands, net, endedAt);
JSON_RECORD(BestHandDto, category, name, handId);
JSON_RECORD(BigPotDto, handId, pot, net, t);
JSON_RECORD(HandStatsDto, hands, vpip, pfr, wins, totalNet, avgSessionNet, sessions, bestHand, biggestPots);
JSON_RECORD(HandHistoryDto, limit, hands, stats);
JSON_RECORD(RecordPlayerDto, seat, name, avatar, isBot, isHero, dealer, stackStart, hole, folded, handName, won);
// The one- and two-letter names are the struct's own members. `t` is text here but a 64-bit time
// in `HandSummaryDto` and `HandRecordDto`, so the same name does not mean the same type across
// records.
JSON_RECORD(LoggedActionDto, s, t, a, st);
JSON_RECORD(HandRecordDto, id, table, handNo, t, kind, tableName, smallBlind, bigBlind, players, board, actions, pot,
            net, category, result, folded, showdown);
JSON_RECORD(StreetEquityDto, street, opponents, equity);
JSON_RECORD(DecisionNoteDto, street, kind, equity, needed, text);
JSON_RECORD(HandAnalysisDto, streets, notes, unavailable);
// `hand` and `analysis` are `std::optional` members, the only ones among the hand records, so the
// JSON layer has to cope with a value that is absent as well as one that is empty.
JSON_RECORD(HandReplyDto, ok, error, hand, analysis);

}  // namespace Devaze::Platform::Json::Detail

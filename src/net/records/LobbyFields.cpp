/*
 * Lists, for each lobby, ranking, challenge and scheduled-tournament record, the members that take
 * part in its JSON form. The entries sit in the JSON layer's `Detail` namespace, and `using
 * namespace Net` lets them name the record types without a prefix. Element records are listed
 * before the records that hold them, as `TierDto` is before `TierListDto`. The lists are kept by
 * hand beside the structs, so renaming or adding a member means editing two places.
 */
#include "net/records/ChallengeRecords.h"
#include "net/records/LobbyRecords.h"
#include "net/records/MttRecords.h"
#include "net/records/RankingRecords.h"
#include "platform/core/JsonRecord.h"

namespace Devaze::Platform::Json::Detail {

using namespace Net;

JSON_RECORD(TierDto, id, name, smallBlind, bigBlind, buyIn, players);
// Covers every member of `TournamentDto`, in the order of its declaration. The blackjack
// counterpart below has its own fields, such as `rounds` and `eliminateEvery`, so a change to one
// list does not carry over to the other.
JSON_RECORD(TournamentDto, id, name, group, stake, seats, entryFee, startStack, levelSeconds, speed, bounty,
            scheduleMinutes, nextStartInMs, registrationOpen, rebuys, addon, prizes, waiting, spin, maxMultiplier);
JSON_RECORD(BjTierDto, id, name, minBet, maxBet, players);
JSON_RECORD(BjTournamentDto, id, name, format, seats, entryFee, startStack, rounds, eliminateEvery, minBet, speed,
            prizePool, prizes, waiting);
// `tierId` and `tournamentId` are both listed whatever `kind` says. The choice between them is
// left to the code that reads the record.
JSON_RECORD(CampoDto, id, name, description, kind, tierId, tournamentId, smallBlind, bigBlind, buyIn, felt, chipStyle,
            seats, botLevel, blindsRise, unlocked, unlockText);
JSON_RECORD(TierListDto, tiers, tournaments, blackjackTiers, blackjackTournaments, campos);
JSON_RECORD(JoinRequestDto, tier);
JSON_RECORD(JoinTournamentDto, tournament);
JSON_RECORD(JoinCampoDto, campo);
JSON_RECORD(QuickJoinDto, matchId, tier);
// Has the same single field as `JoinRequestDto` but is a separate type, so a field added to one
// join request has to be added to the other by hand.
JSON_RECORD(OmahaJoinRequestDto, tier);
JSON_RECORD(OmahaJoinDto, matchId, tier);
JSON_RECORD(OmahaTierDto, id, name, smallBlind, bigBlind, buyIn, players);
JSON_RECORD(OmahaListDto, tiers);

JSON_RECORD(RankEntryDto, rank, userId, name, avatar, frame, title, score, isMe);
JSON_RECORD(SeasonInfoDto, label, endsInMs, minPoints, prizes, avatar, avatarPoints, myPoints);
// `hasMe` travels beside `me` because `me` is a plain member that exists even when the player has
// no entry.
JSON_RECORD(RankingDto, board, entries, hasMe, me, season);

JSON_RECORD(WeeklyEntryDto, rank, userId, name, score, isMe);
JSON_RECORD(WeeklyPrizeDto, chips, title);
JSON_RECORD(WeeklyDto, week, endsInMs, entries, me, prizes, minPoints);
JSON_RECORD(FreerollDto, id, name, available, usedToday, nextInMs, reason, seats, startStack, prizePool, prizes,
            weekly);
JSON_RECORD(DailyTodayDto, played, finished, score, prize, rank);
JSON_RECORD(DailyBandDto, minScore, prize);
JSON_RECORD(DailyBotDto, name, style);
JSON_RECORD(DailyChallengeDto, dayKey, status, available, nextInMs, startStack, hands, smallBlind, bigBlind, bot, today,
            streak, best, bands, top, me);
JSON_RECORD(BossBestDto, stack, hands);
// The Portuguese names stand beside English ones such as `stars` and `best`. They are the member
// names themselves, so translating one here alone would break the match with the struct.
JSON_RECORD(BossDto, id, nome, titulo, historia, jeito, nivel, estilo, pilha, smallBlind, bigBlind, premioFichas,
            premioXp, premioTitulo, status, stars, best);
JSON_RECORD(CampaignDto, bosses, unlocked, totalStars, maxStars, maxHands, rewinsLeft);

JSON_RECORD(MttPrizeRuleDto, chipsFixed);
// `F` and `N` are capitals in the struct as well, and C++ names are case-sensitive, so they cannot
// be written in lower case here.
JSON_RECORD(MttItemDto, id, name, status, startAt, startedAt, F, N, minPlayers, maxEntrants, ticketChips, startStack,
            prizeChips, registered, myMethod, prizeChipsFirst, prizeChipsSecond, prizeChipsThird, prizeChipsPool,
            prizeRule);
JSON_RECORD(MttListDto, tournaments, serverNow);
JSON_RECORD(MttRequestDto, tournamentId);
JSON_RECORD(MttRegisterDto, ok, duplicate, error, method);
JSON_RECORD(MttMeDto, chips, place);
JSON_RECORD(MttRunDto, round, hands, maxHands, level, smallBlind, bigBlind, ante, alive, maxPerTable, me);
JSON_RECORD(MttPlaceDto, name, place, me);
JSON_RECORD(MttWinnerDto, place, name, chips, me);
JSON_RECORD(MttResultDto, championName, isMe, chips, limitHit, hands, rounds, places, winners);
// `MttStatusItemDto` itself declares only `run` and `result`, yet the 19 inherited members are
// spelled out before them, 21 names in all. A member added to `MttItemDto` therefore needs an
// entry both here and in that record's own list, or the two lists drift apart.
JSON_DERIVED_RECORD(MttStatusItemDto, id, name, status, startAt, startedAt, F, N, minPlayers, maxEntrants, ticketChips,
                    startStack, prizeChips, registered, myMethod, prizeChipsFirst, prizeChipsSecond, prizeChipsThird,
                    prizeChipsPool, prizeRule, run, result);
JSON_RECORD(MttStatusDto, ok, error, tournament, serverNow);
JSON_RECORD(BjMttPrizeRuleDto, kind, winnerChipsFixed, chipsOnlyWithChipEntries);
JSON_RECORD(BjMttItemDto, id, name, category, categoryLabel, status, startAt, N, F, minPlayers, maxEntrants, tableSize,
            ticketChips, startStack, prizeChipsFirst, prizeChipsSecond, registered, myMethod, betStep, maxBet,
            prizeChipsFixed, prizeChipsPool, prizeChipsBurned, prizeChipsConditional, prizeRule);
// Has no `serverNow`, unlike `MttListDto`, so code shared between the two lists cannot count on a
// server clock being there.
JSON_RECORD(BjMttListDto, tournaments);
JSON_RECORD(BjMttRequestDto, tournamentId);
JSON_RECORD(BjMttRegisterDto, ok, duplicate, error, method);
JSON_RECORD(BjMttMeDto, chips, place);
JSON_RECORD(BjMttRunDto, round, maxRounds, level, minBet, alive, me);
JSON_RECORD(BjMttResultDto, championName, runnerUpName, isChampion, isRunnerUp, chipsFirst, chipsSecond, limitHit,
            rounds);
// Repeats the 24 members of `BjMttItemDto` ahead of its own `run` and `result`, 26 names in all.
// Keep the first 24 in step with the entry for the base record.
JSON_DERIVED_RECORD(BjMttStatusItemDto, id, name, category, categoryLabel, status, startAt, N, F, minPlayers,
                    maxEntrants, tableSize, ticketChips, startStack, prizeChipsFirst, prizeChipsSecond, registered,
                    myMethod, betStep, maxBet, prizeChipsFixed, prizeChipsPool, prizeChipsBurned, prizeChipsConditional,
                    prizeRule, run, result);
JSON_RECORD(BjMttStatusDto, ok, error, tournament);

}  // namespace Devaze::Platform::Json::Detail

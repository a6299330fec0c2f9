#include "net/records/BlackjackRecords.h"
#include "net/records/CoringaRecords.h"
#include "net/records/MessageRecords.h"
#include "net/records/PokerRecords.h"
#include "net/records/TrucoRecords.h"
#include "net/records/VideoPokerRecords.h"
#include "platform/core/JsonRecord.h"

namespace Devaze::Platform::Json::Detail {

using namespace Net;

JSON_RECORD(ConfigDto, smallBlind, bigBlind);
JSON_RECORD(PlayerViewDto, userId, username, seat, stack, bet, inHand, folded, allIn, connected, isBot, avatar, frame,
            lastAction, eliminated, place, bounty, hole, handName);
JSON_RECORD(LegalDto, toCall, canCheck, canCall, canRaise, minRaiseTo, maxRaiseTo);
JSON_RECORD(PayoutDto, userId, amount);
JSON_RECORD(StandingDto, userId, username, place, prize, isBot, bounty, knockouts);
JSON_RECORD(KnockoutDto, seq, byUserId, byName, victimUserId, victimName, amount);
JSON_RECORD(RebuyInfoDto, cost, chips, untilLevel, left, open, holdSecondsLeft);
JSON_RECORD(AddonInfoDto, cost, chips, atLevel, open, used);
JSON_RECORD(TournamentViewDto, id, name, phase, level, nextLevelInSec, playersLeft, totalPlayers, humans, startsInSec,
            entryFee, startStack, prizePool, prizes, myPlace, myPrize, standings, bounty, myBounty, myBountyEarned,
            knockouts, rebuy, addon, multiplier, prizeWinner);
JSON_RECORD(ChallengeResultDto, kind, victory, title, score, handsPlayed, prize, xp, rank, streak, streakBonus, stars,
            firstWin, prizeTitle, unlockedNext, message);
JSON_RECORD(ChallengeDto, title, kind, hand, maxHands, startStack, myStack, oppStack, oppName, ended, result);
JSON_RECORD(TableViewDto, variant, spectators, spectating, tableId, config, buyIn, tournament, challenge, status, phase,
            board, pot, dealerSeat, toActUserId, turnSecondsLeft, players, legal, payouts, bigPot, cooler);
JSON_RECORD(ActionDto, type, amount);

JSON_RECORD(BjHandDto, spot, cards, bet, total, soft, status, result, payout, doubled);
JSON_RECORD(BjSeatDto, seat, userId, username, avatar, frame, connected, state, bet, hands, active, insuranceBet,
            insuranceDecided, payout, staked, secondsLeft, stack, place, eliminated, isBot);
JSON_RECORD(BjLegalDto, hit, stand, double_, split, surrender);
JSON_RECORD(BjRankDto, userId, username, stack, place, prize, isBot, eliminated);
JSON_RECORD(BjOutDto, username, place, reason);
JSON_RECORD(BjTourDto, id, name, format, phase, round, totalRounds, roundsToElimination, level, playersLeft,
            totalPlayers, humans, startsInSec, entryFee, startStack, prizePool, prizes, myPlace, myPrize, ranking,
            lastOut);
JSON_RECORD(BjTableDto, tableId, phase, secondsLeft, dealer, dealerTotal, dealerSoft, seats, mySeat, chips, legal,
            insuranceCost, lastBet, minBet, maxBet, maxSeats, round, tierId, tournament);

JSON_RECORD(PayRowDto, key, name, mult);
JSON_RECORD(VpViewDto, phase, hand, coins, denom, bet, resultKey, resultName, payout, denoms, maxCoins, paytable);
JSON_RECORD(VpReplyDto, ok, error, chips, view);

JSON_RECORD(TrucoJoinRequestDto, variant, players, stake, catch_);
JSON_RECORD(TrucoSeatDto, seat, userId, username, avatar, frame, isBot, connected, team);
JSON_RECORD(TrucoCardDto, r, s);
JSON_RECORD(TrucoPendingDto, team, to, from);
JSON_RECORD(TrucoTrickDto, cards, leader, winner, winnerSeat);
JSON_RECORD(TrucoResultDto, winnerTeam, points, reason);
JSON_RECORD(TrucoGameDto, variant, players, scores, dealer, phase, vira, turn, value, pending, onzeTeam, noRaise,
            tricks, myHand, partnerHand, handCounts, lastResult, winner, handNo);
JSON_RECORD(TrucoLegalDto, play, truco, accept, run, raise, onze);
JSON_RECORD(TrucoEventDto, n, seat, text);
JSON_RECORD(TrucoViewDto, tableId, matchPhase, variant, players, stake, prize, catchSignals, mySeat, secondsLeft, seats,
            game, legal, event);

JSON_RECORD(CoringaJoinRequestDto, players, stake);
JSON_RECORD(CoringaSeatDto, seat, userId, username, avatar, frame, isBot, connected);
JSON_RECORD(CoringaCardDto, k, c, v);
JSON_RECORD(CoringaLogDto, n, seat, what, card, count, auto_);
JSON_RECORD(CoringaGameDto, players, myHand, counts, top, color, turn, dir, drawLeft, drawnIdx, phase, winner, log,
            points);
JSON_RECORD(CoringaViewDto, tableId, matchPhase, players, stake, prize, mySeat, secondsLeft, seats, game, playable,
            canDraw, canPass);

JSON_RECORD(ErrorDto, message);
JSON_RECORD(ReactionDto, name, seat, userId, id);
JSON_RECORD(ChatMsgDto, id, userId, name, text, ts, seat);
JSON_RECORD(ChatErrorDto, reason, retryMs);
JSON_RECORD(ChatPrefResultDto, ok, on, mutedUntil, error);
JSON_RECORD(NoticeDto, sticker, stickerName, page, fromName, kind, chips, avatar, rank, season);

}  // namespace Devaze::Platform::Json::Detail

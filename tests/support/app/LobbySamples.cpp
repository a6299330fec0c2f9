/*
 * Fills lobby pages with ready replies and drives the app to those pages. The reply builders need
 * no app or server: each returns a filled DTO, and the two rankings draw their entries from one
 * shared list of names. The route functions start a guest session and then tap, hold a reply or
 * wait, so they are called on an app that has not been started yet. SeatedBy comes last in such a
 * test, once a tap has asked for a seat. PlainHallArt paints its pictures in code and registers
 * them under the names of the hall art.
 */
#include "support/app/LobbySamples.h"

#include <glm/geometric.hpp>

namespace Devaze::Testing::LobbySamples {
namespace {

// Ranking turns every name into an entry, so the length of this list is the length of both
// rankings. Campaign reads the first ten by index, so the list must not get shorter than that.
constexpr std::array kNames{"Marina", "Zé do Flush", "Conceição", "Tiago",  "Bia",  "Rafael",
                            "Luana",  "Otávio",      "Paula",     "Sérgio", "Nina", "Caio"};

// Builds a ranking in descending order with one entry per name. Entry can be any type with these
// five fields in this order. A myRank outside 1 to 12 marks nobody as the player.
template <class Entry>
std::vector<Entry> Ranking(int myRank, int topScore) {
    std::vector<Entry> entries;
    for (const char* name : kNames) {
        // Counted before the entry is added, so the first rank is 1. The score drops by a
        // twentieth of topScore per rank: with 900 the step is 45, and rank 4 has 900 - 45 * 3 =
        // 765. The division comes first and is in whole numbers, so a topScore below 20 would give
        // everybody the same score.
        const int rank = Count(entries) + 1;
        entries.push_back({.rank = rank,
                           .userId = name,
                           .name = name,
                           .score = topScore - topScore / 20 * (rank - 1),
                           .isMe = rank == myRank});
    }
    return entries;
}

/// `colorAt` takes a point from (0, 0) at the bottom left to (1, 1).
template <class Painter>
Bitmap Paint(int width, int height, Painter colorAt) {
    // Each pixel is sampled at its lower left corner, so a coordinate never quite reaches 1: in a
    // picture 320 wide, the last column is at 319/320.
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.At(x, y) = Color32::From(colorAt(Vec2(x, y) / Vec2(width, height)));
    }
    return picture;
}

}  // namespace

// The tiers are filled by position, so a change in the order of their fields could still compile
// and put numbers in the wrong place. The tournaments name their fields, and what an entry leaves
// out keeps the DTO's default. That is how the entries come to differ: some have a schedule,
// rebuys, a bounty or a multiplier, and "gala" has its registration closed.
TierListDto Lists() {
    // clang-format off
    return {
        .tiers = {{"iniciante", "Iniciante", 5, 10, 1000, 8}, {"amador", "Amador", 25, 50, 5000, 1},
                  {"pro", "Profissional", 100, 200, 20'000, 0}, {"elite", "Elite", 1000, 2000, 200'000, 3},
                  {"lenda", "Lenda", 5000, 10'000, 1'000'000, 0}},
        .tournaments = {
            {.id = "bronze", .name = "Bronze", .seats = 6, .entryFee = 500, .startStack = 1500, .prizes = {1950, 1050},
             .waiting = 2},
            {.id = "duelo", .name = "Duelo", .seats = 2, .entryFee = 1000, .startStack = 1500, .speed = "TURBO"},
            {.id = "prata", .name = "Prata", .seats = 9, .entryFee = 12'000, .startStack = 3000, .speed = "HYPER",
             .prizes = {54'000}},
            {.id = "prata_vip", .name = "Prata Vip", .stake = 2, .seats = 9, .entryFee = 100'000, .startStack = 3000},
            {.id = "spin", .name = "Spin", .seats = 3, .entryFee = 500, .spin = true, .maxMultiplier = 100},
            {.id = "super_spin", .name = "Super Spin", .seats = 3, .entryFee = 50'000'000, .spin = true,
             .maxMultiplier = 100},
            {.id = "gala", .name = "Gala", .seats = 9, .entryFee = 500, .scheduleMinutes = 30, .nextStartInMs = 700'000,
             .registrationOpen = false, .prizes = {2250}},
            {.id = "pontual", .name = "Pontual", .seats = 6, .entryFee = 1000, .scheduleMinutes = 5,
             .nextStartInMs = 95'000, .prizes = {3900}, .waiting = 4},
            {.id = "recompra", .name = "Segunda Chance", .seats = 6, .entryFee = 1500, .startStack = 2000, .rebuys = 3,
             .addon = true, .prizes = {5850}, .waiting = 1},
            {.id = "bounty", .name = "Caça-Cabeças", .seats = 6, .entryFee = 2000, .bounty = 1000, .prizes = {3900}}},
        .blackjackTiers = {{"bj10", "Entrada", 10, 500, 2}, {"bj50", "Salão", 50, 2500, 7}, {"bj100", "Reservada", 100, 250'000, 0}},
        .blackjackTournaments = {
            {.id = "normal", .name = "Torneio 21", .seats = 5, .entryFee = 500, .startStack = 1000, .rounds = 10,
             .prizes = {1500}, .waiting = 3},
            {.id = "duelo21", .name = "Duelo de 21", .seats = 2, .entryFee = 1000, .startStack = 1000, .rounds = 7},
            {.id = "mata", .name = "Mata-Mata", .format = "eliminatorio", .seats = 5, .entryFee = 2000,
             .startStack = 1000, .eliminateEvery = 3, .prizes = {7000}}},
    };
    // clang-format on
}

FreerollDto Freeroll() {
    // The player's own entry is picked by index below, so entries[3] has to follow the rank 4
    // given here. It scores 765, well above the minimum of 100 points.
    const auto entries = Ranking<WeeklyEntryDto>(4, 900);
    return {.available = true,
            .prizes = {3000, 1500, 500},
            .weekly = {.endsInMs = 200'000'000,
                       .entries = entries,
                       .me = entries[3],
                       .prizes = {{50'000}, {20'000}, {10'000}},
                       .minPoints = 100}};
}

DailyChallengeDto Daily() {
    // The parts of this reply agree with each other. Rank 2 of a top score of 4000 has 4000 - 200
    // = 3800, which is also today's score, and that falls in the band from 3500, whose prize is
    // 2500. A change to one of these numbers calls for the others.
    const auto top = Ranking<RankEntryDto>(2, 4000);
    return {.nextInMs = 3'700'000,
            .startStack = 2000,
            .hands = 15,
            .smallBlind = 25,
            .bigBlind = 50,
            .bot = {.style = "tubarao"},
            .today = {.played = true, .finished = true, .score = 3800, .prize = 2500},
            .streak = 1,
            .best = 3950,
            .bands = {{0, 200}, {2000, 800}, {2800, 1500}, {3500, 2500}},
            .top = top,
            .me = top[1]};
}

CampaignDto Campaign() {
    // The totals match the bosses below: the two beaten ones have 3 and 2 stars, which makes 5,
    // and ten bosses with up to 3 stars each make 30.
    CampaignDto campaign{.totalStars = 5, .maxStars = 30, .maxHands = 40, .rewinsLeft = 3};
    for (int i = 0; i < 10; ++i) {
        // The index decides the state: 0 and 1 are beaten, 2 is open, and the rest are locked.
        // Stars and the best result follow the same limit, so a boss that is not beaten has zero
        // for both.
        campaign.bosses.push_back({.id = "chefe" + std::to_string(i + 1),
                                   .nome = kNames[i],
                                   .titulo = "Quem manda na mesa dos fundos",
                                   .historia = "Aprendeu a jogar na padaria da esquina e nunca mais pagou um café. "
                                               "Dizem que conta as fichas dos outros só de ouvir o barulho delas.",
                                   .jeito = "paga quase tudo, mas só aumenta com mão feita.",
                                   .pilha = 3000,
                                   .smallBlind = 50,
                                   .bigBlind = 100,
                                   .premioFichas = 4000,
                                   .premioXp = 200,
                                   .premioTitulo = "Caçador de Chefes",
                                   .status = i < 2    ? "vencido"
                                             : i == 2 ? "liberado"
                                                      : "bloqueado",
                                   .stars = i < 2 ? 3 - i : 0,
                                   .best = BossBestDto{i < 2 ? 6000 : 0, 18}});
    }
    return campaign;
}

void StartAt(AppDriver& app, const Path& path) {
    app.StartAsGuest();
    // The texts are tapped in order, since each one appears on the page that the tap before it
    // opened. An empty path stays at the top of the lobby.
    for (const std::string& text : path) app.Tap(text);
    app.Wait(0.5);
}

// The first start creates the guest, and the restart then loads the home page again for that
// guest. The hold is not lifted here, so the page stays in its loading state for the test to look
// at.
void StartLoading(AppDriver& app) {
    app.StartAsGuest();
    // Has to come before the restart, or the profile would be answered before anything could hold
    // it back.
    app.Server.Controls.Hold("get_profile");
    app.Restart();
    app.WaitFor("VER MESAS");
    app.Wait(0.5);
}

// Waits for the seat before it looks at the calls, so that the request has surely been made and
// answered.
std::string SeatedBy(AppDriver& app, const std::string& procedure) {
    app.WaitUntil([&] { return app.SeesExactly("Sair") && !app.App().IsBusy(); }, 10, "a seat");
    const auto calls = app.Server.Controls.CallsTo(procedure);
    // Two calls would mean that one tap asked for two seats. With no call at all, front() below
    // would have nothing to return, so this check has to stay ahead of it.
    if (calls.size() != 1) app.Fail(procedure + " was called " + std::to_string(calls.size()) + " times");
    return calls.front().Payload;
}

PlainHallArt::PlainHallArt() {
    // The floor ends at 0.7 of the height, so of the 54 rows, 38 to 53 are wall. The light falls
    // on (0.3, 0.5), where the colour is unchanged, and fades with distance: the corner (1, 0) is
    // about 0.86 away and keeps 1 - 0.6 * 0.86, or 48 percent.
    const Bitmap room = Paint(96, 54, [](Vec2 at) {
        const Color surface = at.y > 0.7f ? Color::Hex(0x1C2550) : Color::Hex(0x55202C);
        return surface.Shaded(1 - 0.6f * glm::distance(at, {0.3f, 0.5f}));
    });
    const Bitmap table = Paint(320, 200, [](Vec2 at) {
        // Distance from the centre of an ellipse, scaled so that its edge is at 1. Felt reaches to
        // 0.88 and the rim from there on: the point (0.5, 0.85) gives 0.3 / 0.33 = 0.91, which is
        // rim. The factor 60 softens the edge: alpha is full up to about 0.983, 0.6 at 0.99, and
        // zero from 1 on.
        const float reach = glm::length((at - Vec2(0.5f, 0.55f)) / Vec2(0.46f, 0.33f));
        return (reach < 0.88f ? Color::Hex(0x1E7A48) : Color::Hex(0x6A4020)).WithAlpha(Clamp01(60 * (1 - reach)));
    });
    // Both halls share one backdrop, and the six blackjack tables share one picture.
    _assets.AddPicture("LobbyArt/hall", room);
    _assets.AddPicture("LobbyArt_BJ/hall", room);
    for (int i = 0; i < 6; ++i) _assets.AddPicture("LobbyArt_BJ/table_" + std::to_string(i), table);
}

}  // namespace Devaze::Testing::LobbySamples

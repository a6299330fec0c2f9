/*
 * Turns a view of a Coringa match into the words, flags and keys that a screen shows or compares.
 * Nothing is kept here between calls: each function works from the view it is given, and some also
 * from whether the ÚLTIMA! button is armed. The turn, win and card-count tests feed the status,
 * timer and closing texts, and NameOf is where these texts turn a seat into a name. Signature
 * flattens a view into one string, so that a caller can compare two views as text.
 */
#include "cardgames/coringa/CoringaTexts.h"

#include <fmt/core.h>

#include "cardgames/common/CardGameScreen.h"
#include "cardgames/common/StakeTexts.h"
#include "platform/core/Text.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game::CoringaTexts {
namespace {

struct Announcement {
    std::string_view kind;
    const char* text;
};

// A card kind that is not in this table has no announcement: the lookup in Deed finds nothing and
// the move stays silent.
constexpr Announcement kPlays[]{{"skip", " jogou PULE"},
                                {"rev", " inverteu o sentido"},
                                {"d2", " jogou COMPRE 2"},
                                {"wild", " jogou CORINGA"},
                                {"w4", " jogou CORINGA +4"}};

bool IsRunning(const CoringaViewDto& view) {
    return view.matchPhase == "playing" && view.game.phase == "play";
}

// The comma after each number keeps different lists apart: {1, 12} gives "1,12," and {11, 2} gives
// "11,2,".
std::string Listed(const std::vector<int>& numbers) {
    std::string list;
    for (const int number : numbers) list += std::to_string(number) + ",";
    return list;
}

/// What follows the name; empty for a move that is not announced.
std::string Deed(const CoringaLogDto& move) {
    if (move.what == "draw") return " comprou uma carta";
    if (move.what == "pass") return " passou";
    if (move.what == "penalty") return " esqueceu a ÚLTIMA! e comprou " + std::to_string(move.count);
    if (move.what == "forced") return " comprou " + std::to_string(move.count) + " cartas";
    const Announcement* play = FindBy(kPlays, &Announcement::kind, move.card.k);
    return move.what == "play" && play ? play->text : "";
}

// FinishBody calls this only when the winner is 0 or above, so the opening sentence has someone to
// name.
std::string Standings(const CoringaViewDto& view) {
    const CoringaGameDto& game = view.game;
    std::string text = (HasWon(view) ? "Você" : NameOf(view, game.winner, "Alguém")) + " baixou todas as cartas.";
    if (!game.points.empty()) text += "\n\nCartas que sobraram:";
    // Points are listed by seat and cut at kSlots; the winner's own entry is skipped below.
    for (int seat = 0; seat < std::min(Count(game.points), CardGameScreen::kSlots); ++seat) {
        if (seat != game.winner)
            text += fmt::format("\n{}: {} pontos", NameOf(view, seat, "Jogador"), game.points[seat]);
    }
    return text;
}

}  // namespace

// Looks at the game phase alone, while IsActive also wants the match itself to be "playing".
bool IsMyTurn(const CoringaViewDto& view) {
    return view.game.phase == "play" && view.game.turn == view.mySeat;
}

bool IsActive(const CoringaViewDto& view, int seat) {
    return IsRunning(view) && view.game.turn == seat;
}

// The test against 0 keeps a negative winner, meaning nobody, from matching a negative mySeat.
bool HasWon(const CoringaViewDto& view) {
    return view.game.winner >= 0 && view.game.winner == view.mySeat;
}

int CardsHeld(const CoringaViewDto& view, int seat) {
    const int* count = ItemAt(view.game.counts, seat);
    return count ? *count : 0;
}

std::string KeyOf(const CoringaCardDto& card) {
    return fmt::format("{} {} {}", card.k, card.c, card.v);
}

// The order counts: the same cards sorted another way give another key.
std::string HandKey(const CoringaGameDto& game) {
    std::string key;
    for (const CoringaCardDto& card : game.myHand) key += KeyOf(card) + ",";
    return key;
}

// The seconds left are not part of it, so a ticking clock alone does not change the signature. The
// armed state comes as an argument because it is joined to the view only here.
std::string Signature(const CoringaViewDto& view, bool lastArmed) {
    const CoringaGameDto& game = view.game;
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}{}|{}|{}|{}|{}", view.matchPhase, game.phase, game.turn, game.color,
                       game.dir, game.drawLeft, game.drawnIdx, lastArmed, view.canDraw, view.canPass, KeyOf(game.top),
                       HandKey(game), Listed(game.counts), Listed(view.playable));
}

std::string NameOf(const CoringaViewDto& view, int seat, const char* nobody) {
    const CoringaSeatDto* record = view.SeatOf(seat);
    if (!record) return nobody;
    // The player's own seat reads "Você" and does not go through the blocklist.
    return seat == view.mySeat ? "Você" : Blocklist::Name(record->userId, record->username);
}

// The order of the tests is the order of importance: a lost connection hides the last-card
// warning, and that warning hides the turn. A rival with one card therefore reads "ÚLTIMA!" even
// while thinking. Bots skip the connection test.
Status StatusOf(const CoringaViewDto& view, const CoringaSeatDto& seat) {
    const bool own = seat.seat == view.mySeat;
    if (!seat.isBot && !seat.connected) return {"desconectado", kStatusError};
    if (view.game.HasGame() && CardsHeld(view, seat.seat) == 1) return {"ÚLTIMA!", {1, 0.62f, 0.36f}};
    if (IsActive(view, seat.seat)) return {own ? "Sua vez" : "Pensando...", CardGameColors::Gold};
    return {seat.isBot ? "bot" : own ? "" : "jogador", kWhite.WithAlpha(0.8f)};
}

Banner BannerOf(const CoringaViewDto& view) {
    const CoringaLogDto& move = view.game.log;
    const std::string who = NameOf(view, move.seat);
    // An automatic move is announced as such in place of what was played, and stays 2.8 seconds
    // instead of the default 2.4.
    if (move.auto_) {
        return {move.seat == view.mySeat ? "Tempo esgotado: jogada automática" : who + " demorou: jogada automática",
                2.8};
    }
    const std::string deed = Deed(move);
    return {deed.empty() ? "" : who + deed};
}

// If the seat to play is empty, the text holds only the seconds. At zero or below the count is
// dropped, so "SUA VEZ  12s" ends as "SUA VEZ".
std::string Timer(const CoringaViewDto& view) {
    if (!IsRunning(view)) return "";
    std::string text;
    if (IsMyTurn(view)) {
        text = "SUA VEZ";
    } else if (view.SeatOf(view.game.turn)) {
        text = "VEZ DE " + Text::Upper(NameOf(view, view.game.turn));
    }
    return view.secondsLeft > 0 ? fmt::format("{}  {}s", text, view.secondsLeft) : text;
}

// Does not check the turn itself, so it is meant to be asked only during the player's turn.
// Drawing and passing come before the hand size, and the ÚLTIMA! advice appears at exactly two
// cards, because playing one of them leaves a single card.
const char* Info(const CoringaViewDto& view, bool lastArmed) {
    if (view.canDraw) return "Sem carta que sirva: compre uma do monte.";
    if (view.canPass) return "A carta comprada serve: jogue-a ou passe.";
    if (Count(view.game.myHand) != 2) return "Sua vez: toque numa carta destacada.";
    return lastArmed ? "Agora jogue uma carta." : "Aperte ÚLTIMA! antes de jogar a penúltima carta.";
}

std::string FinishBody(const CoringaViewDto& view) {
    const bool decided = view.game.winner >= 0;
    return (decided ? Standings(view) : "") + "\n\n" +
           StakeTexts::Result(view.stake, view.prize, decided, HasWon(view));
}

}  // namespace Devaze::Game::CoringaTexts

/*
 * Turns card text into records and keeps the draw and discard piles, both with their top at the
 * back of the vector. Cards named in advance leave the pile through `Pull`, and `Deal` then draws
 * from the back, reusing the discards when it must.
 */
#include "devserver/cardgames/coringa/CoringaDeck.h"

#include <algorithm>
#include <sstream>

namespace Devaze::DevServer {
namespace {

constexpr std::string_view kColorLetters = "rygb";

CoringaCardDto ParseCard(const std::string& word) {
    const size_t color = kColorLetters.find(word.front());
    if (color == std::string_view::npos) return {word};
    // "r7" becomes kind "n", colour 0, value 7, while "bd2" has three letters and becomes kind
    // "d2" of colour 3.
    if (word.size() == 2) return {"n", static_cast<int>(color), word[1] - '0'};
    return {word.substr(1), static_cast<int>(color)};
}

}  // namespace

CoringaCards ParseCoringaCards(std::string_view text) {
    CoringaCards cards;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) cards.push_back(ParseCard(word));
    return cards;
}

CoringaDeck::CoringaDeck(SeededRandom& dice) : _dice(dice) {
    for (int color = 0; color < kColors; ++color) {
        for (int number = 0; number <= 9; ++number)
            _pile.insert(_pile.end(), number == 0 ? 1 : 2, {"n", color, number});
        for (const char* kind : {"skip", "rev", "d2"}) _pile.insert(_pile.end(), 2, {kind, color});
    }
    for (const char* kind : {"wild", "w4"}) _pile.insert(_pile.end(), 4, {kind});
    _dice.Shuffle(_pile);
}

CoringaCards CoringaDeck::Pull(CoringaCards cards) {
    for (const CoringaCardDto& card : cards) {
        const auto found = std::ranges::find_if(_pile, [&](const CoringaCardDto& held) {
            return held.k == card.k && held.c == card.c && held.v == card.v;
        });
        // Each request removes one copy, so its twin stays in the pile.
        if (found != _pile.end()) _pile.erase(found);
    }
    return cards;
}

void CoringaDeck::Stack(const CoringaCards& cards) {
    // Drawing starts at the back, so the order is reversed: "r1 g2" lies as g2, r1 and r1 is drawn
    // first.
    _pile.insert(_pile.end(), cards.rbegin(), cards.rend());
}

CoringaCardDto CoringaDeck::PullNumber() {
    // The pile must still hold a number card. The braces copy it before `Pull` erases it.
    return Pull({*FindBy(_pile, &CoringaCardDto::k, "n")}).front();
}

int CoringaDeck::Deal(CoringaCards& hand, int count) {
    for (int dealt = 0; dealt < count; ++dealt) {
        if (_pile.empty()) {
            // The top discard must stay, since the next card has to follow it. With nothing
            // beneath it to reuse, the hand gets fewer cards than asked.
            if (Count(_discards) <= 1) return dealt;
            _pile.assign(_discards.begin(), _discards.end() - 1);
            _discards.erase(_discards.begin(), _discards.end() - 1);
            _dice.Shuffle(_pile);
        }
        hand.push_back(_pile.back());
        _pile.pop_back();
    }
    return count;
}

}  // namespace Devaze::DevServer

/*
 * Holds the fixed tables of emotes and signals and looks ids up in them. `Of` searches the emotes
 * first and then takes its label from `SignalOf`, so an id in neither table still gets something
 * to draw. `SignalOf` and `IsSignal` search the same signal table, and the lookups return copies.
 */
#include "table/Reactions.h"

namespace Devaze::Game::Reactions {
namespace {

constexpr const char* kUnknownLabel = "•";
constexpr Color kSignalColor{0.95f, 0.85f, 0.55f};

}  // namespace

std::span<const Def> All() {
    // Static, since the returned span only points at the array, which must outlive the call.
    static const Def emotes[] = {
        {"gg", "Boa mão!", {0.55f, 0.95f, 0.6f}},   {"haha", "Haha!", {1, 0.85f, 0.3f}},
        {"wow", "Uau!", {0.65f, 0.85f, 1}},         {"sad", "Que pena", {0.78f, 0.78f, 0.84f}},
        {"fire", "Mandou bem!", {1, 0.55f, 0.25f}}, {"clap", "Aplausos!", {1, 0.92f, 0.55f}},
        {"think", "Hmm...", {0.8f, 0.8f, 0.86f}},   {"bluff", "Suspeito...", {0.9f, 0.55f, 0.95f}},
    };
    return emotes;
}

std::span<const Signal> Signals() {
    static const Signal signals[] = {
        {"pisca", "Piscou!", "Piscar", "melhor manilha"},
        {"sobrancelha", "Sobrancelha!", "Sobrancelha", "tenho manilha"},
        {"labio", "Mordeu o lábio", "Morder lábio", "tenho um 3"},
        {"boca", "Boca de lado", "Boca de lado", "tenho um 2"},
        {"bochecha", "Bochecha!", "Bochecha", "tenho um Ás"},
        {"lingua", "Língua!", "Língua", "mão fraca"},
        {"olhos", "Olhos fechados", "Olhos fechados", "peça truco"},
    };
    return signals;
}

Def Of(std::string_view id) {
    const auto emotes = All();
    if (const Def* emote = FindBy(emotes, &Def::id, id)) return *emote;
    // For "pisca" this gives "Piscou!" in the signal colour; for an id in neither table, "•" in
    // white.
    return {std::string(id), SignalOf(id).label, IsSignal(id) ? kSignalColor : kWhite};
}

Signal SignalOf(std::string_view id) {
    const auto signals = Signals();
    const Signal* signal = FindBy(signals, &Signal::id, id);
    // An unknown id keeps its own text, with `name` and `meaning` empty; `IsSignal` tells it apart
    // from a real signal.
    return signal ? *signal : Signal{.id = std::string(id), .label = kUnknownLabel};
}

bool IsSignal(std::string_view id) {
    const auto signals = Signals();
    return FindBy(signals, &Signal::id, id) != nullptr;
}

}  // namespace Devaze::Game::Reactions

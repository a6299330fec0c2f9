/*
 * Computes sound clips sample by sample from sines, seeded noise and decaying envelopes. Each
 * recipe sets up its noise sources and any list of strikes, then hands Make a function of time,
 * which Make calls once per sample in rising order. The noise and its filters carry state from one
 * sample to the next, so the number and order of the draws shape the result. Nothing outlives a
 * recipe but the finished clip.
 */
#include "ui/sound/Recipes.h"

#include <span>

// The order of the draws from a noise source is part of the sound, so each has a statement of its own.

namespace Devaze::Game::Sfx {
namespace {

constexpr float Rate = Clip::kRate;
constexpr float kTau = 6.283f;
/// After this many time constants a sound is far below what 16 bits can hold.
constexpr float kSilentAfter = 12;

class Noise {
public:
    // Unsigned arithmetic wraps at 32 bits, so any seed, even a negative one, gives a defined
    // start.
    explicit Noise(int seed) : _state(static_cast<uint32_t>(seed) * 2654435761u + 12345) {}

    /// In [-1, 1).
    float White() {
        _state = _state * 1664525 + 1013904223;
        // The lowest 8 bits are dropped because they repeat soonest in this kind of generator. The
        // 16 bits kept map 0 to -1 and 65535 to just under 1.
        return static_cast<float>((_state >> 8) & 0xFFFF) / 32768 - 1;
    }

    /// In [0, 1].
    float Amount() { return std::abs(White()); }

    /// A hiss: white noise less its own low-pass.
    float Bright(float smoothing) {
        // The low-pass is subtracted before it takes in the new sample. A smoothing nearer 1 makes
        // it slower, so more of the lower noise stays in the hiss.
        const float white = White();
        const float hiss = white - _lowPassed;
        _lowPassed = _lowPassed * smoothing + (1 - smoothing) * white;
        return hiss;
    }

    /// Noise between two corner frequencies.
    float Band(float lowHz, float highHz) {
        // One low-pass at the upper corner is followed by two high-passes at the lower one, each
        // made by subtracting a running low-pass. The factors are worked out on every call because
        // Fold moves the upper corner while it plays.
        const float keepHigh = std::exp(-6.2832f * highHz / Rate);
        const float keepLow = std::exp(-6.2832f * lowHz / Rate);
        _band = keepHigh * _band + (1 - keepHigh) * White();
        _firstLows = keepLow * _firstLows + (1 - keepLow) * _band;
        _secondLows = keepLow * _secondLows + (1 - keepLow) * (_band - _firstLows);
        return _band - _firstLows - _secondLows;
    }

private:
    uint32_t _state;
    float _lowPassed = 0;
    float _band = 0;
    float _firstLows = 0;
    float _secondLows = 0;
};

// A straight rise over the attack times an exponential decay, so the sound starts at 0. The attack
// must be above 0, or t = 0 divides zero by zero.
float Env(float t, float attack, float decay) {
    return std::exp(-decay * t) * Clamp01(t / attack);
}

// Stays at 1 until the last 8 ms and then falls in a line to 0, so that a sound still audible at
// the end isn't cut off with a click. With a length of 0.2, t = 0.196 gives 0.5.
float Fade(float t, float length) {
    return Clamp01((length - t) / 0.008f);
}

struct Partial {
    float ratio;
    float gain;
};

/// A sine with partials above it.
float Tone(float hz, float t, std::initializer_list<Partial> partials = {}) {
    // When a caller passes a frequency that changes with t, the pitch heard is the slope of the
    // phase, so it moves twice as fast as the argument: 70 + 140 * t sounds as 70 + 280 * t.
    const float phase = kTau * hz * t;
    float sum = std::sin(phase);
    for (const Partial& partial : partials) sum += partial.gain * std::sin(partial.ratio * phase);
    return sum;
}

/// A tone that is struck at some moment and rings out.
struct Strike {
    float at;
    float hz;
    float gain;
    float attack;
    float decay;
};

float Ring(std::span<const Strike> strikes, float t, std::initializer_list<Partial> partials = {}) {
    float sum = 0;
    for (const Strike& strike : strikes) {
        const float since = t - strike.at;
        // Skips strikes still to come and those that have died away: with a decay of 30 a strike
        // drops out after 12 / 30 = 0.4 s. The strikes need no order in time.
        if (since < 0 || since * strike.decay > kSilentAfter) continue;
        sum += Tone(strike.hz, since, partials) * Env(since, strike.attack, strike.decay) * strike.gain;
    }
    return sum;
}

template <class Wave>
ClipPtr Make(std::string name, float seconds, Wave wave) {
    Clip clip{std::move(name), std::vector<float>(static_cast<size_t>(seconds * Rate))};
    // Runs before Make returns, which is why the recipes can capture their local noise and strikes
    // by reference. Sums beyond the range are clipped here.
    for (int i = 0; i < Count(clip.samples); ++i) clip.samples[i] = Clamp(wave(i / Rate), -1, 1);
    return std::make_shared<Clip>(std::move(clip));
}

}  // namespace

ClipPtr Card(float length, int seed, float gain) {
    Noise slide(seed);
    // A source of its own keeps the landing from taking draws away from the slide.
    Noise land(seed + 700);
    const float landAt = 0.68f * length;
    return Make("card" + std::to_string(seed), length, [&](float t) {
        float value = gain * slide.Band(2300, 7800) * Env(t, 0.006f, 36) * 2;
        if (t > landAt) value += gain * land.Band(2800, 6500) * Env(t - landAt, 0.0008f, 160) * 1.4f;
        return value * Fade(t, length);
    });
}

ClipPtr Flip(int seed) {
    Noise noise(seed + 40);
    return Make("flip" + std::to_string(seed), 0.09f, [&](float t) {
        return Tone(420, t) * std::exp(-90 * t) * 0.25f + noise.Bright(0.7f) * Env(t, 0.002f, 55) * 0.55f;
    });
}

ClipPtr Fold(int seed) {
    Noise first(seed + 50);
    Noise second(seed + 90);
    return Make("fold" + std::to_string(seed), 0.2f, [&](float t) {
        // The upper corner sinks from 7000 to 3600 Hz over the clip, passing 5300 at 0.1 s, so the
        // rustle grows duller.
        const float highHz = 7000 - 3400 * Clamp01(t / 0.2f);
        float value = first.Band(1900, highHz) * Env(t, 0.01f, 24);
        if (t > 0.055f) value += second.Band(1900, highHz) * Env(t - 0.055f, 0.01f, 26) * 0.7f;
        return value * 1.15f * Fade(t, 0.2f);
    });
}

ClipPtr Clink(float frequency, float length, int seed, float gain) {
    Noise noise(seed);
    return Make("clink" + std::to_string(seed), length, [&](float t) {
        // With all partials at their peak this reaches 2.25 * 0.22 = 0.495, which leaves room for
        // the noise.
        const float ring = Tone(frequency, t, {{1.38f, 0.65f}, {1.93f, 0.4f}, {2.7f, 0.2f}}) * 0.22f;
        return gain * (ring + std::exp(-400 * t) * noise.Bright(0.85f) * 0.4f) * Env(t, 0.0008f, 48);
    });
}

ClipPtr Stack(int count, float span, int seed) {
    Noise noise(seed);
    std::vector<Strike> chips;
    for (int i = 0; i < count; ++i) {
        // Random pull of up to a fifth towards the start makes the spacing uneven. With 5 chips in
        // 0.22 s the last falls between 0.141 and 0.176 s, so the 0.12 s added to the clip is left
        // for ringing out.
        const float at = static_cast<float>(i) / count * span * (0.8f + 0.2f * noise.Amount());
        chips.push_back({at, 1900 + 900 * noise.Amount(), 0.2f, 0.0008f, 55});
    }
    return Make("stack" + std::to_string(seed), span + 0.12f,
                [&](float t) { return Ring(chips, t, {{1.4f, 0.6f}, {2.1f, 0.3f}}); });
}

ClipPtr AllIn() {
    Noise noise(77);
    std::vector<Strike> chips;
    for (int i = 0; i < 16; ++i) {
        const float at = i / 16.f * 0.55f * (0.75f + 0.25f * noise.Amount());
        chips.push_back({at, 1700 + 1300 * noise.Amount(), 0.14f, 0.0008f, 40});
    }
    return Make("allin", 0.95f, [&](float t) {
        const float rumble = Tone(70 + 140 * t, t) * Env(t, 0.05f, 3.2f) * 0.32f;
        // Swells over the first half second, then decays. It draws from the source that placed the
        // chips, so changing their number changes the hiss too.
        const float hiss = noise.Bright(0.9f) * Clamp01(2 * t) * std::exp(-8 * std::max(0.f, t - 0.5f)) * 0.08f;
        return Ring(chips, t, {{1.4f, 0.6f}}) + rumble + hiss;
    });
}

ClipPtr Knock(int seed) {
    Noise noise(seed + 60);
    return Make("knock" + std::to_string(seed), 0.26f, [&](float t) {
        float sum = 0;
        // The second knock is the first one 0.115 s later. While both sound, each sample takes two
        // draws from the noise.
        for (const float since : {t, t - 0.115f}) {
            if (since < 0) continue;
            sum += (0.7f * Tone(165 - 240 * since, since) + 0.25f * noise.Bright(0.6f)) * Env(since, 0.001f, 55);
        }
        return 0.7f * sum;
    });
}

ClipPtr Click() {
    return Make("click", 0.045f, [](float t) { return Tone(1250, t) * Env(t, 0.0006f, 120) * 0.32f; });
}

ClipPtr Pop() {
    // The pitch rises from 380 to about 980 Hz by the end of the clip.
    return Make("pop", 0.1f, [](float t) { return Tone(380 + 3000 * t, t) * Env(t, 0.002f, 38) * 0.4f; });
}

ClipPtr Tick() {
    return Make("tick", 0.06f,
                [](float t) { return (Tone(1650, t) + 0.4f * Tone(2450, t)) * Env(t, 0.0006f, 85) * 0.34f; });
}

ClipPtr Turn() {
    return Make("turn", 0.62f, [](float t) {
        // Picks one note per sample, so the first stops when the second begins instead of ringing
        // on beneath it. At t = 0.2 the second note is 0.03 s old.
        const Strike note = t < 0.17f ? Strike{0, 784, 0.3f, 0.004f, 6.5f} : Strike{0.17f, 1175, 0.3f, 0.004f, 6.5f};
        return Ring({&note, 1}, t, {{2, 0.35f}, {3.01f, 0.15f}});
    });
}

ClipPtr Win() {
    constexpr float kC = 523.25f, kE = 659.25f, kG = 783.99f, kHighC = 1046.5f;
    static constexpr Strike kArpeggio[]{{0, kC, 0.2f, 0.004f, 6},
                                        {0.11f, kE, 0.2f, 0.004f, 6},
                                        {0.22f, kG, 0.2f, 0.004f, 6},
                                        {0.33f, kHighC, 0.2f, 0.004f, 3.2f}};
    static constexpr Strike kChord[]{
        {0.46f, kC, 0.1f, 0.02f, 2.6f}, {0.46f, kE, 0.1f, 0.02f, 2.6f}, {0.46f, kG, 0.1f, 0.02f, 2.6f}};
    Noise noise(91);
    return Make("win", 1.3f, [&](float t) {
        // Swells and fades around 0.34 s, just after the top note is struck at 0.33.
        const float sparkle = noise.Bright(0.9f) * std::exp(-14 * std::abs(t - 0.34f)) * 0.025f;
        return Ring(kArpeggio, t, {{2, 0.4f}, {3, 0.2f}}) + Ring(kChord, t) + sparkle;
    });
}

ClipPtr Lose() {
    return Make("lose", 0.75f, [](float t) {
        const Strike note = t < 0.22f ? Strike{0, 349, 0.22f, 0.01f, 7} : Strike{0.22f, 262, 0.22f, 0.01f, 4};
        return Ring({&note, 1}, t, {{2, 0.3f}});
    });
}

ClipPtr Coins(int seed) {
    Noise noise(seed);
    std::vector<Strike> chimes;
    for (int i = 0; i < 22; ++i) {
        // The chimes start in random order within 0.9 s, and the clip runs 0.25 s longer: by then
        // even the latest has fallen to e^-7.5, about 0.0006 of its gain.
        const float at = 0.9f * noise.Amount();
        const float hz = 2200 + 2200 * noise.Amount();
        chimes.push_back({at, hz, 0.06f + 0.1f * noise.Amount(), 0.0006f, 30});
    }
    return Make("coins" + std::to_string(seed), 1.15f, [&](float t) { return Ring(chimes, t, {{1.5f, 0.5f}}); });
}

}  // namespace Devaze::Game::Sfx

/*
 * Keeps the frame clocks and reads the time through one replaceable source, held in `clocks` with
 * its last reading. BeginFrame measures the step from that reading and adds it to both clocks,
 * limited for the frame clock; the getters for frame time return what it stored. Real, UtcMs and
 * Local ask the source afresh on each call.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Devaze::Platform {
namespace {

constexpr double kLongestFrame = 1.0 / 3;
constexpr int64_t kFirstMs = -62'135'596'800'000;  // 0001-01-01
constexpr int64_t kLastMs = 253'402'300'799'999;   // 9999-12-31

class SystemTime final : public TimeSource {
public:
    double RealSeconds() const override { return SinceBoot() - _start; }

    int64_t UtcMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    int UtcOffsetSeconds(int64_t utcMs) const override {
        const std::time_t seconds = utcMs / 1000;
        std::tm local{};
        return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }

private:
    static double SinceBoot() {
        timespec now{};
        // CLOCK_BOOTTIME goes on counting while the device is suspended, which CLOCK_MONOTONIC
        // does not do on Linux.
        clock_gettime(CLOCK_BOOTTIME, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    double _start = SinceBoot();
};

struct Clocks {
    const TimeSource* source = nullptr;
    double lastReal = 0;
    double frame = 0;
    double unscaled = 0;
    double delta = 0;
    double unscaledDelta = 0;
};

const SystemTime systemTime;
Clocks clocks{.source = &systemTime};
uint64_t frameCount = 0;

// Starts both clocks at the new source's own time with deltas of 0, so the switch does not show up
// as a long frame.
void UseSource(const TimeSource& source) {
    const double now = source.RealSeconds();
    clocks = {.source = &source, .lastReal = now, .frame = now, .unscaled = now};
}

}  // namespace

ManualTime::ManualTime() {
    SetUtcMs(kStartUtcMs);
    UseSource(*this);
}

ManualTime::~ManualTime() {
    // A ManualTime made later may have taken over, and its source must then stay in place.
    if (clocks.source == this) UseSource(systemTime);
}

void ManualTime::SetUtcMs(int64_t utcMs) {
    // With `_real` at 10, the start date is stored less 10,000 ms; UtcMs adds them back, and after
    // Advance(5) reads 5,000 ms more.
    _utcAtZero = utcMs - std::llround(_real * 1000);
}

int64_t ManualTime::UtcMs() const {
    return _utcAtZero + std::llround(_real * 1000);
}

DateTime DateTime::FromMs(int64_t ms) {
    using namespace std::chrono;
    const sys_time<milliseconds> moment{milliseconds(std::clamp(ms, kFirstMs, kLastMs))};
    // Rounds down, not towards zero: -1 ms belongs to 1969-12-31 at 23:59:59, and the time of day
    // stays positive.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(floor<seconds>(moment - midnight));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

int64_t DateTime::ToMs() const {
    namespace c = std::chrono;
    // The month must be 1 to 12. Days are added as a duration from the first, so February 30 of
    // 2025 becomes March 2.
    const c::sys_days firstOfMonth = c::year(year) / month / 1;
    const auto moment = firstOfMonth + c::days(day - 1) + c::hours(hour) + c::minutes(minute) + c::seconds(second);
    return c::duration_cast<c::milliseconds>(moment.time_since_epoch()).count();
}

namespace Clock {

double Now() {
    return clocks.frame;
}

float Delta() {
    return static_cast<float>(clocks.delta);
}

double Unscaled() {
    return clocks.unscaled;
}

float UnscaledDelta() {
    return static_cast<float>(clocks.unscaledDelta);
}

double Real() {
    return clocks.source->RealSeconds();
}

int64_t UtcMs() {
    return clocks.source->UtcMs();
}

DateTime Local() {
    return ToLocal(UtcMs());
}

DateTime ToLocal(int64_t utcMs) {
    const int64_t bounded = std::clamp(utcMs, kFirstMs, kLastMs);
    // FromMs clamps once more, since the offset may push a bounded moment past either end.
    return DateTime::FromMs(bounded + clocks.source->UtcOffsetSeconds(bounded) * 1000LL);
}

int64_t LocalToUtcMs(const DateTime& local) {
    // The offset depends on the moment sought, so a first guess at the moment picks it.
    const int64_t guess = local.ToMs() - clocks.source->UtcOffsetSeconds(local.ToMs()) * 1000LL;
    // At an offset of -3 hours, local noon gives 15:00 UTC. The second lookup matters when the
    // offset changes between the two moments.
    return local.ToMs() - clocks.source->UtcOffsetSeconds(guess) * 1000LL;
}

uint64_t FrameCount() {
    return frameCount;
}

void BeginFrame() {
    ++frameCount;
    const double now = Real();
    clocks.unscaledDelta = now - clocks.lastReal;
    // A frame of 0.5 seconds moves the unscaled clock by 0.5 but the frame clock by a third, and
    // the rest is never made up.
    clocks.delta = std::min(clocks.unscaledDelta, kLongestFrame);
    clocks.lastReal = now;
    clocks.unscaled += clocks.unscaledDelta;
    clocks.frame += clocks.delta;
}

void SkipTimeAway() {
    // Neither clock moves here; the next BeginFrame just measures from this moment.
    clocks.lastReal = Real();
}

}  // namespace Clock
}  // namespace Devaze::Platform

#pragma once

#include <compare>
#include <cstdint>

namespace Devaze::Platform {

/// Where the clocks get their time from.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Seconds that never go back and keep running while the device sleeps.
    virtual double RealSeconds() const = 0;
    /// The device's idea of the date, which may be wrong and may jump.
    virtual int64_t UtcMs() const = 0;
    /// Local time minus UTC at that moment.
    virtual int UtcOffsetSeconds(int64_t utcMs) const = 0;
};

/// A time that moves only when told to. It is the clocks' source for as long as it lives.
class ManualTime final : public TimeSource {
public:
    /// 2025-03-12 15:00 UTC: a Wednesday noon in Brasília.
    static constexpr int64_t kStartUtcMs = 1'741'791'600'000;

    ManualTime();
    ~ManualTime() override;

    void Advance(double seconds) { _real += seconds; }
    /// Sets the device's date, as a player might; the other clocks do not notice.
    void SetUtcMs(int64_t utcMs);
    void SetUtcOffsetSeconds(int seconds) { _utcOffset = seconds; }

    double RealSeconds() const override { return _real; }
    int64_t UtcMs() const override;
    int UtcOffsetSeconds(int64_t) const override { return _utcOffset; }

private:
    double _real = 10;
    int64_t _utcAtZero = 0;
    int _utcOffset = -3 * 3600;
};

/// A moment on a calendar, in whichever zone it was made for.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// The calendar reading of milliseconds since 1970-01-01 00:00. Years beyond 1 to 9999 are clamped.
    static DateTime FromMs(int64_t ms);
    /// The inverse. Days, hours and minutes out of range carry over.
    int64_t ToMs() const;

    auto operator<=>(const DateTime&) const = default;
};

namespace Clock {

/// The frame clock in seconds: constant within a frame, and moving at most a third of a second per frame.
double Now();
float Delta();

/// Like the frame clock, without the limit on a frame's length.
double Unscaled();
float UnscaledDelta();

/// Seconds since the process started, read afresh. Runs through a pause or a suspend.
double Real();

int64_t UtcMs();
DateTime Local();
DateTime ToLocal(int64_t utcMs);
int64_t LocalToUtcMs(const DateTime& local);

/// For the frame loop: moves the frame clocks up to the present.
void BeginFrame();
/// How many frames have begun.
uint64_t FrameCount();
/// For the frame loop: the time since the last frame was spent paused, and no frame is to count it.
void SkipTimeAway();

}  // namespace Clock
}  // namespace Devaze::Platform

/*
 * Keeps game time, counted in logic frames, and a wall clock that can be set by hand.
 * Time::BeginFrame moves both on by one frame, including the counter behind the set clock, which
 * runs even before Clock::Set is called. Once set, the clock follows that counter and no longer
 * the machine.
 */
#include "platform/Time.h"

#include <algorithm>
#include <atomic>
#include <ctime>

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;

/// Unlike the steady clock, this one also counts the time that the machine sleeps.
double MachineSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

const double sLaunch = MachineSeconds();

std::int64_t sFrame = 0;
double sNow = 0;
float sDelta = Time::FIXED_STEP;
float sScale = 1;

std::atomic<bool> sIsClockSet = false;
std::atomic<double> sSetRealNow = 0;
/// What the set clock read when `sSetRealNow` was 0.
std::atomic<DateTime> sSetOrigin;
std::atomic<std::chrono::seconds> sSetLocalOffset;

}  // namespace

float Time::Delta() {
    return sDelta;
}

double Time::Now() {
    return sNow;
}

double Time::UnscaledNow() {
    // Multiplied out afresh, so rounding errors do not add up. `sNow` has to be summed instead,
    // since the scale can differ from frame to frame.
    return static_cast<double>(sFrame) * FRAME_SECONDS;
}

double Time::RealNow() {
    return sIsClockSet ? sSetRealNow.load() : MachineSeconds() - sLaunch;
}

std::int64_t Time::Frame() {
    return sFrame;
}

float Time::Scale() {
    return sScale;
}

void Time::SetScale(float scale) {
    sScale = std::max(scale, 0.0f);
}

void Time::BeginFrame() {
    ++sFrame;
    // A scale set during a frame takes effect here, at the start of the next. At 0 the scaled time
    // stands still while the frame count and the set clock go on.
    sDelta = FIXED_STEP * sScale;
    sNow += FRAME_SECONDS * sScale;
    Clock::Advance(FRAME_SECONDS);
}

DateTime Clock::UtcNow() {
    if (sIsClockSet) return sSetOrigin.load() + SecondsToTicks(sSetRealNow);
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds Clock::LocalOffset(DateTime moment) {
    if (sIsClockSet) return sSetLocalOffset;
    // Rounds down before 1970 too: half a second before the epoch becomes -1, not 0.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void Clock::Set(DateTime now, std::chrono::seconds localOffset) {
    // With 10 seconds already counted and 12:00:00 to be set, the origin becomes 11:59:50, so that
    // UtcNow starts at 12:00:00.
    sSetOrigin = now - SecondsToTicks(sSetRealNow);
    sSetLocalOffset = localOffset;
    // Comes last, so that a thread that sees the flag also finds the origin and the offset.
    sIsClockSet = true;
}

void Clock::Advance(double seconds) {
    sSetRealNow += seconds;
}

#pragma once

#include <chrono>
#include <cstdint>

/// The game's time, which advances by frames. There are 60 of them in a second on every display.
namespace Time {

/// The unscaled length of a frame, and so of a physics step, in seconds.
constexpr float FIXED_STEP = 1.0f / 60;
/// What a wait may fall short by, so that rounding does not make half a second last 31 frames.
constexpr double TOLERANCE = 0.00001;

/// The length of this frame in game time: `FIXED_STEP` times the scale with which the frame began.
float Delta();
/// Game time in seconds since the start. It slows with the scale and stands at 0.
double Now();
double UnscaledNow();
/// Seconds since the start, those spent minimised included. Changing the device's date does not move it.
double RealNow();
/// How many frames have begun.
std::int64_t Frame();

float Scale();
/// Takes effect from the next frame on.
void SetScale(float scale);

/// The frame loop's.
void BeginFrame();

}  // namespace Time

/// A moment in UTC, counted from 1970 in ticks of 100 ns, which reach back beyond the year 1.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

inline Ticks SecondsToTicks(double seconds) {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}

inline double TicksToSeconds(Ticks ticks) {
    return std::chrono::duration<double>(ticks).count();
}

/// The device's clock. Any thread may read it.
namespace Clock {

DateTime UtcNow();
/// How far the device's time zone is ahead of UTC at that moment.
std::chrono::seconds LocalOffset(DateTime moment);

/// Cuts the clock, and `Time::RealNow`, loose from the machine: from now on they move with the frames alone.
void Set(DateTime now, std::chrono::seconds localOffset = {});
/// Lets time pass between two frames on a clock that has been set, as it does while the game is minimised.
void Advance(double seconds);

}  // namespace Clock

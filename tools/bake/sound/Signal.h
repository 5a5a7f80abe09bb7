#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/audio/Wave.h"

namespace Bake {

/// Stereo sound at `Wave::RATE`: x is left, y is right and 1 is full scale.
using Signal = std::vector<Vec2>;

inline std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * Wave::RATE));
}

inline float SecondsAt(std::size_t frame) {
    return static_cast<float>(frame) / Wave::RATE;
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Adds `part` from the frame `start` on. What runs past the end of `mix` is dropped.
void MixInto(Signal& mix, const Signal& part, std::size_t start = 0, Vec2 gain = Vec2(1));

/// The gains that place a sound from -1, left, to 1, right, at the same power. The centre is (1, 1).
Vec2 PanGains(float pan);

/// Scales the signal so that its loudest stretch of `window` seconds has that RMS level. Throws if it is silent.
void SetLoudness(Signal& signal, float decibels, float window);

/// Turns the signal down around its peaks, smoothly, to keep them below full scale. The end is taken to lead back into
/// the start, so a loop stays seamless.
void Limit(Signal& signal);

/// Plays the signal `speed` times as fast, and so as high.
Signal Resample(const Signal& signal, float speed);

/// The bytes of a WAV file.
std::string ToWaveFile(const Signal& signal);

}  // namespace Bake

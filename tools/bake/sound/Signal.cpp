/*
 * Levels, mixes and converts whole signals in memory, with no state between calls. SetLoudness may
 * lift peaks over full scale, so Limit has to follow it where they matter; ToWaveFile clips
 * whatever still lies beyond. MixInto, SetLoudness and Limit work in place, while Resample returns
 * a new signal.
 */
#include "bake/sound/Signal.h"

#include <limits>
#include <stdexcept>

namespace Bake {
namespace {

/// A decibel under full scale leaves room for the peaks between samples.
constexpr float CEILING = 0.89f;
constexpr float LIMITER_ATTACK = 0.002f;
constexpr float LIMITER_RELEASE = 0.04f;
constexpr double SILENT_POWER = 1e-14;

}  // namespace

void MixInto(Signal& mix, const Signal& part, std::size_t start, Vec2 gain) {
    for (std::size_t i = 0; i < part.size() && start + i < mix.size(); ++i) mix[start + i] += part[i] * gain;
}

// The squares of the two gains add up to 2 at any pan: -1 gives (1.41, 0) and 0 gives (1, 1).
Vec2 PanGains(float pan) {
    return glm::sqrt(1.0f + Vec2(-1, 1) * std::clamp(pan, -1.0f, 1.0f));
}

void SetLoudness(Signal& signal, float decibels, float window) {
    const std::size_t span = FramesIn(window);
    const auto power = [&](std::size_t i) { return static_cast<double>(glm::dot(signal[i], signal[i])) / 2; };
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Slides the window by adding the newest frame and dropping the one that left. A signal
        // shorter than the window is still averaged over the whole of it, so it counts as quieter.
        sum += power(i) - (i >= span ? power(i - span) : 0);
        loudest = std::max(loudest, sum / span);
    }
    if (!std::isfinite(sum) || loudest < SILENT_POWER) throw std::runtime_error("it makes no sound");

    const float gain = FromDecibels(decibels) / static_cast<float>(std::sqrt(loudest));
    for (Vec2& frame : signal) frame *= gain;
}

void Limit(Signal& signal) {
    const std::size_t count = signal.size();
    std::vector<float> cuts(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A peak of 1.78 gives a cut of 0.5, as 0.89 / 1.78 is 0.5; a frame under the ceiling
        // gives 0. Spreading only raises cuts, so the peak still gets at least the cut it needs.
        cuts[i] = 1 - CEILING / std::max({CEILING, std::abs(signal[i].x), std::abs(signal[i].y)});
    }
    // Each cut dies away forwards as the release and backwards as the attack. The second lap carries it over the seam.
    const auto spread = [&](auto begin, auto end, float seconds) {
        const float kept = std::exp(-1 / (seconds * Wave::RATE));
        float cut = 0;
        for (int lap = 0; lap < 2; ++lap) {
            for (auto it = begin; it != end; ++it) cut = *it = std::max(*it, cut * kept);
        }
    };
    spread(cuts.begin(), cuts.end(), LIMITER_RELEASE);
    spread(cuts.rbegin(), cuts.rend(), LIMITER_ATTACK);
    for (std::size_t i = 0; i < count; ++i) signal[i] *= 1 - cuts[i];
}

Signal Resample(const Signal& signal, float speed) {
    if (speed <= 0) throw std::runtime_error("a speed must be above 0");
    Signal result;
    // Lerp reads the frame after `before`, so the loop stops short of the last one. At speed 2,
    // 100 frames give 50.
    for (double at = 0; at + 1 < signal.size(); at += speed) {
        const auto before = static_cast<std::size_t>(at);
        result.push_back(Lerp(signal[before], signal[before + 1], static_cast<float>(at - before)));
    }
    return result;
}

std::string ToWaveFile(const Signal& signal) {
    std::vector<std::int16_t> samples;
    samples.reserve(signal.size() * Wave::CHANNELS);
    for (const Vec2& frame : signal) {
        for (const float value : {frame.x, frame.y}) {
            const float scaled = std::clamp(value, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max();
            samples.push_back(static_cast<std::int16_t>(RoundToInt(scaled)));
        }
    }
    return Wave::Encode(samples);
}

}  // namespace Bake

/*
 * Shapes finished signals: a filter whose cutoff can glide, a saturator and a room echo. The
 * filter and the saturator work in place, while the echo comes back as a new signal for the caller
 * to mix in. A sweep supplies the filter's cutoff frame by frame, and the echo uses the filter to
 * thin out its own bass.
 */
#include "bake/sound/Effects.h"

#include <numbers>

namespace Bake {
namespace {

// The tangent in `Filter::Apply` grows without bound towards half the rate, so the cutoff stops
// short of it.
constexpr float HIGHEST_CUTOFF = 0.45f * Wave::RATE;
/// Too small to hear, but it keeps decaying feedback out of the denormal numbers, which are very slow.
constexpr float DENORMAL_GUARD = 1e-18f;

/// In frames. They are prime, so that the echoes do not line up and ring.
constexpr std::array ROOM_DELAYS{601, 809, 1061, 1327, 1607, 1949, 2297, 2711};
constexpr float ROOM_BRIGHTNESS = 0.6f;
constexpr float ROOM_LOWEST_HZ = 180;

}  // namespace

float Sweep::At(float seconds) const {
    // Finds the first point later than `seconds`. Two points at the same time make a jump and
    // never a division by zero.
    const auto next = std::ranges::upper_bound(mPoints, seconds, {}, [](Vec2 point) { return point.x; });
    if (next == mPoints.begin()) return next->y;
    const Vec2 last = *(next - 1);
    if (next == mPoints.end()) return last.y;
    // Glides by ratio, as pitch is heard: halfway from 100 to 400 Hz lies 200, not 250. This is
    // why `ReadJson` demands frequencies above 0.
    return last.y * std::pow(next->y / last.y, (seconds - last.x) / (next->x - last.x));
}

void ReadJson(const Json& json, Sweep& sweep, JsonReader& reader) {
    sweep.mPoints = {{0, json.IsNumber() ? json.AsFloat() : 0}};
    if (!json.IsNumber()) ReadElements(json, sweep.mPoints, reader);

    const std::vector<Vec2>& points = sweep.mPoints;
    if (points.empty() || std::ranges::any_of(points, [](Vec2 point) { return point.y <= 0; }) ||
        !std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; })) {
        throw JsonError("expected frequencies above 0, in order of time");
    }
}

// A state-variable filter with trapezoidal integrators, the form that stays stable however fast its cutoff moves.
void Filter::Apply(Signal& signal) const {
    const float damping = 1 / Q;
    const float boost = FromDecibels(Gain) - 1;
    Vec2 bandState;
    Vec2 lowState;
    float cutoff = 0;
    float rate = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The tangent is costly, so it is only taken anew when the cutoff has changed.
        if (const float now = Hz.At(SecondsAt(i)); now != cutoff) {
            cutoff = now;
            rate = std::tan(std::numbers::pi_v<float> * std::min(cutoff, HIGHEST_CUTOFF) / Wave::RATE);
        }
        const Vec2 input = signal[i] + DENORMAL_GUARD;
        const Vec2 band = (bandState + rate * (input - lowState)) / (1 + rate * (rate + damping));
        const Vec2 low = lowState + rate * band;
        bandState = 2.0f * band - bandState;
        lowState = 2.0f * low - lowState;
        switch (Type) {
            case FilterType::Low: signal[i] = low; break;
            case FilterType::High: signal[i] = input - damping * band - low; break;
            case FilterType::Band: signal[i] = damping * band; break;
            // At the centre the damped band equals the input, which leaves the input times 1 +
            // boost, the full gain.
            case FilterType::Peak: signal[i] = input + boost * damping * band; break;
        }
    }
}

void Saturate(Signal& signal, float drive) {
    if (drive <= 0) return;
    float peak = 0;
    for (const Vec2& frame : signal) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    if (peak == 0) return;
    // Scaled so that the loudest sample comes out at tanh(drive): about 0.76 for a drive of 1.
    for (Vec2& frame : signal) frame = glm::tanh(frame * (drive / peak));
}

// A network of delay lines that feed each other through a reflection, which mixes them without losing energy.
Signal Reverberate(const Signal& dry, float seconds) {
    struct Line {
        std::vector<float> Frames;
        float Feedback = 0;
        float Output = 0;
    };
    std::vector<Line> lines;
    for (const int delay : ROOM_DELAYS) {
        // Longer lines lose more per round, so that all of them fall by 60 decibels in `seconds`.
        lines.push_back({std::vector<float>(delay), FromDecibels(-60 * SecondsAt(delay) / seconds)});
    }

    Signal wet = dry;
    Filter{.Type = FilterType::High, .Hz = ROOM_LOWEST_HZ}.Apply(wet);
    const auto lineCount = static_cast<float>(lines.size());
    for (std::size_t i = 0; i < wet.size(); ++i) {
        const Vec2 input = wet[i] / std::sqrt(lineCount) + DENORMAL_GUARD;
        float sum = 0;
        for (Line& line : lines) {
            // Moves only part of the way to the new value, which dulls the echo a little more with
            // each round.
            line.Output += ROOM_BRIGHTNESS * (line.Frames[i % line.Frames.size()] * line.Feedback - line.Output);
            sum += line.Output;
        }
        wet[i] = Vec2(0);
        for (int index = 0; Line & line : lines) {
            const int side = index % 2;
            const float sign = index++ % 4 < 2 ? 1.0f : -1.0f;
            wet[i][side] += line.Output;
            // Overwrites the frame just read, to be heard one delay later. The sum must already
            // cover every line, hence the two loops.
            line.Frames[i % line.Frames.size()] = sign * input[side] + line.Output - 2 * sum / lineCount;
        }
    }
    return wet;
}

}  // namespace Bake

/*
 * Renders a sound from its JSON recipe. Each layer is generated from a waveform or taken from
 * another recipe, which is rendered in the same way one level deeper, then shaped and mixed in at
 * its start times. The mix gets drive, echo and a rumble filter, and is finally cut into a loop or
 * faded at its ends. Random numbers are seeded from the resource's name, so a recipe sounds the
 * same in every bake.
 */
#include "bake/sound/Recipe.h"

#include <numbers>
#include <random>

#include <fmt/format.h>

#include "bake/Baker.h"

namespace Bake {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float NYQUIST = Wave::RATE / 2.0f;
constexpr int DEEPEST_NESTING = 8;
/// How much of a noise differs between left and right.
constexpr float NOISE_WIDTH = 0.4f;
// How far an envelope falls before its end is pulled down to silence.
constexpr float DECAY_DECIBELS = -48;
/// About the time over which the ear sums up a short sound.
constexpr float LOUDNESS_WINDOW = 0.08f;
constexpr float RUMBLE_HZ = 28;
constexpr float FADE_IN = 0.0003f;
// A share of the whole length: a sound of 1 s starts to fade at 0.8 s.
constexpr float FADE_OUT_SHARE = 0.2f;
constexpr float LOOP_CROSSFADE = 0.2f;

/// Counts turns, from 0 up to 1.
class Phase {
public:
    explicit Phase(float start = 0) : mTurns(start) {}

    float Advance(float hertz) {
        const auto now = static_cast<float>(mTurns);
        mTurns += static_cast<double>(hertz) / Wave::RATE;
        mTurns -= std::floor(mTurns);
        return now;
    }

private:
    // Kept in double precision, because small rounding errors would add up over many frames.
    double mTurns;
};

/// A saw whose drop is rounded over one frame on each side, or its overtones would fold back as whistles.
float Saw(float phase, float step) {
    const float raw = 2 * phase - 1;
    // At the drop itself, both corrections bring the value to 0, so the two sides meet there.
    if (phase < step) return raw + std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return raw - std::pow(1 - (1 - phase) / step, 2.0f);
    return raw;
}

float Shape(Waveform wave, float phase, float step) {
    switch (wave) {
        case Waveform::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
        case Waveform::Saw: return Saw(phase, step);
        // Two saws half a turn apart cancel each other's slopes and leave -1 for the first half
        // and 1 for the second, with the rounded edges of both.
        case Waveform::Square: return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
        default: return std::sin(TURN * phase);
    }
}

float EnvelopeAt(const std::array<float, 3>& envelope, float seconds) {
    const auto [attack, hold, decay] = envelope;
    if (seconds < attack) return std::pow(seconds / attack, 2.0f);
    if (seconds <= attack + hold) return 1;
    const float floor = FromDecibels(DECAY_DECIBELS);
    // Falls evenly in decibels, then is shifted and stretched to run from 1 to exactly 0. Halfway,
    // -24 decibels give about 0.06. With a decay of 0, the clamp goes straight to the end.
    return (FromDecibels(DECAY_DECIBELS * Clamp01((seconds - attack - hold) / decay)) - floor) / (1 - floor);
}

void Fade(Signal& signal) {
    const float length = SecondsAt(signal.size() - 1);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float seconds = SecondsAt(i);
        signal[i] *= Clamp01(seconds / FADE_IN) * Clamp01((length - seconds) / (length * FADE_OUT_SHARE));
    }
}

/// Takes the second round of a steady sound, when its echo has built up, and fades what follows it into its start.
Signal CutLoop(const Signal& steady, std::size_t length) {
    // Needs at least two rounds of `length` frames, with an overhang no longer than one round;
    // `Render` sizes the mix that way.
    const std::span<const Vec2> overhang = std::span(steady).subspan(2 * length);
    Signal loop(steady.begin() + length, steady.begin() + 2 * length);

    // Like sounds add up by level and unlike ones by power, so the fade has to know how alike its two sides are.
    float shared = 0;
    float total = 0;
    for (std::size_t i = 0; i < overhang.size(); ++i) {
        shared += 2 * glm::dot(loop[i], overhang[i]);
        total += glm::dot(loop[i], loop[i]) + glm::dot(overhang[i], overhang[i]);
    }
    const float likeness = total > 0 ? Clamp01(shared / total) : 1;
    for (std::size_t i = 0; i < overhang.size(); ++i) {
        const float t = static_cast<float>(i) / overhang.size();
        // The loop starts with the very frame that followed its end, so the seam is continuous.
        // Midway between unlike sounds, the average has half the power, and dividing by the root
        // of 0.5 restores it. For equal sounds the divisor is 1.
        loop[i] = Lerp(overhang[i], loop[i], t) / std::sqrt(1 - 2 * t * (1 - t) * (1 - likeness));
    }
    return loop;
}

class Synthesiser {
public:
    Synthesiser(JobFiles& files, const std::string& resource, int depth)
        : mFiles(files), mResource(resource), mDepth(depth), mRandom(HashName(resource)) {}

    Signal Render() {
        // The recipe asked for is at depth 0. Without the limit, one that uses itself would
        // recurse forever.
        if (mDepth > DEEPEST_NESTING) throw std::runtime_error(mResource + " is made of itself");
        const auto recipe = FromJson<Recipe>(Json::Parse(mFiles.Read(mResource + ".json")), JsonReader::Mode::Asset);
        const std::size_t length = FramesIn(recipe.Length);
        // A loop of 2 s is mixed for 4.2 s: one round to build up, one to keep and the crossfade.
        Signal mix(recipe.Loop ? 2 * length + std::min(length, FramesIn(LOOP_CROSSFADE)) : length);

        for (int index = 0; const Layer& layer : recipe.Layers) {
            try {
                const Signal voice = RenderLayer(layer, mix.size());
                // The voice is rendered once and reused for every start, so repeats are identical.
                for (const float start : layer.At) MixInto(mix, voice, FramesIn(start), PanGains(layer.Pan));
            } catch (const std::runtime_error& error) {
                // Each level adds its layer in front, so an error deep inside reads as a path from
                // the outer recipe inwards.
                throw std::runtime_error(fmt::format("at Layers/{} {}: {}", index, layer.Sound, error.what()));
            }
            ++index;
        }
        Saturate(mix, recipe.Drive);
        if (recipe.Reverb > 0) MixInto(mix, Reverberate(mix, recipe.ReverbTime), 0, Vec2(recipe.Reverb));
        Filter{.Type = FilterType::High, .Hz = RUMBLE_HZ}.Apply(mix);

        // Comes after the echo, whose tail must run across the seam, and before the loudness,
        // which should be measured on what is kept. A loop is not faded, as that would leave a gap
        // in each round.
        if (recipe.Loop) mix = CutLoop(mix, length);
        SetLoudness(mix, recipe.Loudness, LOUDNESS_WINDOW);
        if (!recipe.Loop) Fade(mix);
        Limit(mix);
        return mix;
    }

private:
    /// From -1 to 1. The standard distributions differ between libraries; the generator does not.
    float Random() { return static_cast<float>(mRandom()) / static_cast<float>(std::mt19937::max()) * 2 - 1; }

    Vec2 NoiseFrame() {
        const float middle = Random();
        return middle + Vec2(NOISE_WIDTH, -NOISE_WIDTH) * Random();
    }

    Signal Generate(const Layer& layer, std::size_t frames) {
        Signal signal(frames);
        if (layer.Wave == Waveform::Noise || layer.Wave == Waveform::Crackle) {
            for (std::size_t i = 0; i < frames; ++i) {
                // For a crackle, `Hz` is the average number of clicks a second: each frame sounds
                // with a chance of `Hz` over the rate.
                const bool sounds =
                    layer.Wave == Waveform::Noise || std::abs(Random()) * Wave::RATE < layer.Hz.At(SecondsAt(i));
                if (sounds) signal[i] = NoiseFrame();
            }
            return signal;
        }
        for (int index = 0; const float ratio : layer.Partials) {
            // Later partials are quieter, start anywhere in their turn and lean to alternate sides.
            Phase phase(index == 0 ? 0 : std::abs(Random()));
            // Partial 1 leans by 0.5 to one side and partial 2 by as much to the other; partial 3
            // has half the level of the first.
            const Vec2 gain = PanGains(index == 0 ? 0 : (index % 2 - 0.5f)) / std::sqrt(index + 1.0f);
            Phase vibrato;
            for (std::size_t i = 0; i < frames; ++i) {
                const float seconds = SecondsAt(i);
                const float bend = layer.Vibrato.Depth * std::sin(TURN * vibrato.Advance(layer.Vibrato.Hz.At(seconds)));
                // The vibrato's depth is in semitones, so a bend of 12 doubles the frequency.
                const float hertz = layer.Hz.At(seconds) * ratio * std::exp2(bend / 12);
                // A partial at or above half the rate would fold back as a false tone, so it stays
                // silent.
                if (hertz < NYQUIST) signal[i] += gain * Shape(layer.Wave, phase.Advance(hertz), hertz / Wave::RATE);
            }
            ++index;
        }
        return signal;
    }

    Signal RenderLayer(const Layer& layer, std::size_t frames) {
        // An envelope sets the length of a generated layer. One made from another sound keeps that
        // sound's length, and the envelope silences what goes beyond it.
        if (const auto& envelope = layer.Envelope) frames = FramesIn((*envelope)[0] + (*envelope)[1] + (*envelope)[2]);
        Signal signal = layer.Sound.empty()
                            ? Generate(layer, frames)
                            : Resample(Synthesiser(mFiles, layer.Sound, mDepth + 1).Render(), layer.Speed);
        // Turned round before the filters and the envelope, which therefore still run forwards in
        // time.
        if (layer.Reverse) std::ranges::reverse(signal);
        for (const Filter& filter : layer.Filters) filter.Apply(signal);

        Phase tremolo;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const float seconds = SecondsAt(i);
            // Starts at full level and dips to 1 - `Depth` half a turn later.
            signal[i] *=
                1 - layer.Tremolo.Depth * (1 - std::cos(TURN * tremolo.Advance(layer.Tremolo.Hz.At(seconds)))) / 2;
            if (layer.Envelope) signal[i] *= EnvelopeAt(*layer.Envelope, seconds);
        }
        Saturate(signal, layer.Drive);
        // Comes last, so `Gain` alone decides how loud the layer is, whatever the filters and the
        // drive did to it.
        SetLoudness(signal, layer.Gain, LOUDNESS_WINDOW);
        return signal;
    }

    JobFiles& mFiles;
    std::string mResource;
    int mDepth;
    // Shared by all layers in turn, so a new layer that draws from it changes the noise of those
    // after it.
    std::mt19937 mRandom;
};

}  // namespace

Signal RenderRecipe(JobFiles& files, const std::string& resource) {
    return Synthesiser(files, resource, 0).Render();
}

}  // namespace Bake

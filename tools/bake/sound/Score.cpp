/*
 * Turns a JSON score into one stereo loop. RenderScore parses it, WriteOutParts joins the patterns
 * into one phrase per track, KeyEventsOf turns steps into key events counted in frames, and
 * RenderTrack plays these on the synthesiser or with a rendered recipe. Stems and mix share one
 * length, the loop plus RING_OUT, and the end of RenderScore folds the tail back over the start.
 * Events have to be sorted before PlaySoundFont gets them, since it renders forwards only.
 */
#include "bake/sound/Score.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include "bake/Baker.h"
#include "bake/sound/Notation.h"
#include "bake/sound/Recipe.h"

namespace Bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int DRUM_CHANNEL = 9;
constexpr float FULL_VELOCITY = 127;
constexpr float RING_OUT = 4;
constexpr float TRACK_LOUDNESS_WINDOW = 0.4f;
constexpr float MIX_LOUDNESS_WINDOW = 3;

struct KeyEvent {
    std::size_t Frame;
    /// 0 lets the key go, and so sorts before a press on the same frame.
    int Velocity;
    int Key;

    // Compares the fields in the order of their declaration: Frame, then Velocity, then Key.
    // Moving a field changes the order in which keys are played.
    auto operator<=>(const KeyEvent&) const = default;
};

/// Runs `work`, and puts the place in the score in front of its error.
template <class Work>
void At(const std::string& place, Work work) {
    try {
        work();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("at {}: {}", place, error.what()));
    }
}

/// Each track's notes from the first bar to the last.
std::map<std::string, Phrase> WriteOutParts(const Score& score) {
    std::map<std::string, Phrase> patterns;
    for (const auto& pattern : score.Patterns) {
        At("Patterns/" + pattern.first, [&] { patterns[pattern.first] = ParsePattern(pattern.second); });
    }
    std::map<std::string, Phrase> parts;
    int start = 0;
    for (const Section& section : score.Sections) {
        for (const auto& line : section.Play) {
            At(section.Name + "/" + line.first, [&] {
                if (!score.Tracks.contains(line.first)) ThrowUnknown("track", line.first);
                // Moves the end of the part to the section's start, so that a track which rested
                // in earlier sections still comes in at the right bar.
                parts[line.first].Steps = start;
                parts[line.first].Append(Arrange(line.second, patterns, section.Bars));
            });
        }
        start += section.Bars * STEPS_PER_BAR;
    }
    return parts;
}

std::vector<KeyEvent> KeyEventsOf(const Phrase& part, const Track& track, double stepSeconds) {
    std::vector<KeyEvent> events;
    for (const Note& note : part.Notes) {
        const double start = note.Start * stepSeconds + track.Delay;
        for (const int interval : track.Stack) {
            // For a drum, a note written at middle C lands on the drum's own key: with Drum 38 and
            // an interval of 0, MIDDLE_C gives 38. Without a drum the last two terms cancel out.
            const int key = note.Key + interval + track.Drum.value_or(MIDDLE_C) - MIDDLE_C;
            events.push_back({FramesIn(start), note.Velocity, key});
            // Drums and sounds ring out by themselves.
            if (track.Drum || !track.Sound.empty()) continue;
            events.push_back({FramesIn(start + note.Steps * stepSeconds * track.Gate), 0, key});
        }
    }
    // Stacked and held notes push their events out of order. playUntil subtracts the frames
    // already done from the next frame, and in unsigned numbers that would wrap round if a frame
    // went backwards.
    std::ranges::sort(events);
    return events;
}

void PlaySoundFont(Signal& stem, const Track& track, const std::vector<KeyEvent>& events) {
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Wave::RATE);
    for (const char* name : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
        fluid_settings_setint(settings.get(), name, 0);
    }
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    const int channel = track.Drum ? DRUM_CHANNEL : 0;
    if (!synth || fluid_synth_sfload(synth.get(), SOUND_FONT, /*reset_presets=*/1) == FLUID_FAILED ||
        fluid_synth_program_change(synth.get(), channel, track.Program) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("cannot play program {} of {}", track.Program, SOUND_FONT));
    }

    std::size_t done = 0;
    const auto playUntil = [&](std::size_t frame) {
        // A frame past the end of the stem is cut to its size, so any later call renders 0 frames
        // and nothing is written beyond the buffer.
        const auto count = static_cast<int>(std::min(frame, stem.size()) - done);
        Vec2* out = stem.data() + done;
        fluid_synth_write_float(synth.get(), count, out, 0, Wave::CHANNELS, out, 1, Wave::CHANNELS);
        done += count;
    };
    for (const KeyEvent& event : events) {
        playUntil(event.Frame);
        fluid_synth_noteon(synth.get(), channel, event.Key, event.Velocity);
    }
    playUntil(stem.size());
}

void PlayRecipe(Signal& stem, const Signal& sound, const std::vector<KeyEvent>& events) {
    for (const KeyEvent& event : events) {
        const float strength = event.Velocity / FULL_VELOCITY;
        // Twelve keys above MIDDLE_C double the speed, and so halve the length. The squared
        // strength makes a velocity of 64 play at about a quarter of the full level, 12 dB down.
        MixInto(stem, Resample(sound, std::exp2((event.Key - MIDDLE_C) / 12.0f)), event.Frame,
                Vec2(strength * strength));
    }
}

Signal RenderTrack(JobFiles& files, const Track& track, const std::vector<KeyEvent>& events, std::size_t frames) {
    Signal stem(frames);
    if (track.Sound.empty()) {
        PlaySoundFont(stem, track, events);
    } else {
        PlayRecipe(stem, RenderRecipe(files, track.Sound), events);
    }
    Saturate(stem, track.Drive);
    for (const Filter& filter : track.Filters) filter.Apply(stem);
    // Comes after the drive and the filters, so Gain sets the level whatever they did to it. A
    // stem without sound throws here.
    SetLoudness(stem, track.Gain, TRACK_LOUDNESS_WINDOW);
    return stem;
}

}  // namespace

Signal RenderScore(JobFiles& files, const std::string& resource) {
    const auto score = FromJson<Score>(Json::Parse(files.Read(resource + ".json")), JsonReader::Mode::Asset);
    if (score.Tempo <= 0) throw std::runtime_error("the tempo must be above 0");
    files.Read(SOUND_FONT);  // The synthesiser opens it by itself, but the result depends on it.

    const double stepSeconds = 60.0 / score.Tempo / STEPS_PER_BEAT;
    int bars = 0;
    for (const Section& section : score.Sections) bars += section.Bars;
    const std::size_t length = FramesIn(bars * STEPS_PER_BAR * stepSeconds);

    std::map<std::string, Phrase> parts = WriteOutParts(score);
    Signal mix(length + FramesIn(RING_OUT));
    Signal sentToRoom(mix.size());
    for (const auto& entry : score.Tracks) {
        At("Tracks/" + entry.first, [&] {
            const auto& [name, track] = entry;
            // A track that doubles another plays that track's part with its own settings. One that
            // no section plays gets an empty phrase.
            const Phrase& part = parts[track.Doubles.empty() ? name : track.Doubles];
            const Signal stem = RenderTrack(files, track, KeyEventsOf(part, track, stepSeconds), mix.size());
            MixInto(mix, stem, 0, PanGains(track.Pan));
            if (track.Reverb > 0) MixInto(sentToRoom, stem, 0, Vec2(track.Reverb));
        });
    }
    MixInto(mix, Reverberate(sentToRoom, score.ReverbTime));

    Signal loop(length);
    // Frame length + 5 lands on frame 5, and a loop shorter than RING_OUT is wrapped more than
    // once. A length of 0 skips this, as the remainder would divide by zero, and SetLoudness then
    // throws.
    for (std::size_t i = 0; length > 0 && i < mix.size(); ++i) loop[i % length] += mix[i];
    SetLoudness(loop, score.Loudness, MIX_LOUDNESS_WINDOW);
    Limit(loop);
    return loop;
}

}  // namespace Bake

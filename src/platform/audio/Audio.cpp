/*
 * Holds the one open output and passes calls on to it or, with none open, to a plain `Mixer` whose
 * methods do nothing, so callers need no check.
 */
#include "platform/Audio.h"

#include "platform/Log.h"
#include "platform/audio/OpenAlMixer.h"
#include "platform/audio/Wave.h"

namespace {

Mixer sSilence;
std::unique_ptr<Mixer> sOpenMixer;

}  // namespace

Mixer& Mixer::Current() {
    return sOpenMixer ? *sOpenMixer : sSilence;
}

void Audio::Open(Output output) {
    // The old mixer goes first: its destructor clears the current OpenAL context, which by then
    // could be the new one's.
    sOpenMixer.reset();
    if (output == Output::Silent) return;
    try {
        sOpenMixer = std::make_unique<OpenAlMixer>(output == Output::Loopback);
    } catch (const std::runtime_error& error) {
        Log::Info("Playing without sound: {}", error.what());
    }
}

void Audio::SetSuspended(bool suspended) {
    Mixer::Current().SetSuspended(suspended);
}

void Audio::Pump() {
    Mixer::Current().Pump();
}

std::vector<Vec2> Audio::Pull(float seconds) {
    std::vector<Vec2> frames(std::max(0, RoundToInt(seconds * Wave::RATE)));
    Mixer::Current().Pull(frames);
    return frames;
}

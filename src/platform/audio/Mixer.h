#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Math.h"

/// What the audio components play through. This class itself is the silent output; `OpenAlMixer` is the one that
/// sounds.
class Mixer {
public:
    /// Names one playing of a sound, and is never used again. A call for one that is over does nothing.
    using VoiceId = std::uint64_t;
    static constexpr VoiceId NO_VOICE = 0;

    struct Controls {
        float Volume;
        float Pitch;
        bool Loop;
    };

    /// The mixer of the output that `Audio::Open` chose.
    static Mixer& Current();

    virtual ~Mixer() = default;

    virtual void Load(const std::string& /*resource*/) {}
    virtual VoiceId Start(const std::string& /*resource*/, const Controls&) { return NO_VOICE; }
    virtual void Adjust(VoiceId, const Controls&) {}
    virtual void SetPaused(VoiceId, bool /*paused*/) {}
    virtual void Stop(VoiceId) {}
    /// Lets go of the samples of every sound that is not playing or paused. They are read again when next needed.
    virtual void ReleaseIdle() {}

    virtual void SetSuspended(bool /*suspended*/) {}
    /// Keeps the sounds that are read as they play supplied. Once a frame, and without allocating.
    virtual void Pump() {}
    /// Fills `frames`, which start out silent, if this is a loopback output.
    virtual void Pull(std::span<Vec2> /*frames*/) {}
};

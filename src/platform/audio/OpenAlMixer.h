#pragma once

#include <array>
#include <map>
#include <memory>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/Mixer.h"

/// Mixes through OpenAL Soft, behind its limiter. Sources are many and mostly idle, so they borrow from a few voices;
/// when all are busy, the oldest sound that does not loop gives way. Only one of these may exist at a time.
class OpenAlMixer final : public Mixer {
public:
    /// Leaves room for blows on top of the music, which add up to about 1.6, so that the limiter seldom has to act.
    static constexpr float MASTER_GAIN = 0.55f;

    /// Throws a `std::runtime_error` when the output cannot be opened.
    explicit OpenAlMixer(bool isLoopback);
    ~OpenAlMixer() override;

    void Load(const std::string& resource) override;
    VoiceId Start(const std::string& resource, const Controls& controls) override;
    void Adjust(VoiceId id, const Controls& controls) override;
    void SetPaused(VoiceId id, bool paused) override;
    void Stop(VoiceId id) override;
    void SetSuspended(bool suspended) override;
    void Pull(std::span<Vec2> frames) override;

private:
    static constexpr std::size_t VOICE_COUNT = 32;

    struct Voice {
        ALuint Source = 0;
        VoiceId Id = NO_VOICE;
        bool Loops = false;
    };

    Voice* Find(VoiceId id);
    Voice& LeastMissed();

    bool mIsLoopback;
    bool mIsSuspended = false;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> mDevice;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> mContext{nullptr, alcDestroyContext};
    std::array<Voice, VOICE_COUNT> mVoices;
    std::map<std::string, ALuint> mBuffers;
};

#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/Mixer.h"
#include "platform/audio/Wave.h"

/// Mixes through OpenAL Soft, behind its limiter. Sources are many and mostly idle, so they borrow from a few voices;
/// when all are busy, the oldest sound that does not loop gives way. A long sound is not held whole: its voice reads it
/// from the file a block at a time, ahead of the output by a short queue that `Pump` keeps full. Only one of these may
/// exist at a time.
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
    void ReleaseIdle() override;
    void SetSuspended(bool suspended) override;
    void Pump() override;
    void Pull(std::span<Vec2> frames) override;

private:
    static constexpr std::size_t VOICE_COUNT = 32;
    /// Sounds longer than this are read as they play.
    static constexpr double LONGEST_HELD_SECONDS = 5;
    /// Half a second each, so that the game may stop for two seconds, as while it loads, before the music runs dry.
    static constexpr std::size_t QUEUE_LENGTH = 4;
    static constexpr std::size_t BLOCK_BYTES = Wave::RATE / 2 * Wave::FRAME_BYTES;

    struct Voice {
        ALuint Source = 0;
        VoiceId Id = NO_VOICE;
        bool Loops = false;
        bool IsPaused = false;
        /// Of a long sound: its file, open at the next samples to queue while there are any.
        bool IsStreamed = false;
        std::ifstream File;
        std::uintmax_t SampleBytes = 0;
        std::uintmax_t Position = 0;
        std::array<ALuint, QUEUE_LENGTH> Queue{};
    };

    struct LongSound {
        std::filesystem::path File;
        std::uintmax_t SampleBytes = 0;
    };

    Voice* Find(VoiceId id);
    Voice& LeastMissed();
    void Stream(Voice& voice, const LongSound& sound);
    void QueueNext(Voice& voice, ALuint buffer);

    bool mIsLoopback;
    bool mIsSuspended = false;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> mDevice;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> mContext{nullptr, alcDestroyContext};
    std::array<Voice, VOICE_COUNT> mVoices;
    std::map<std::string, ALuint> mBuffers;
    std::map<std::string, LongSound> mLongSounds;
    /// Where a block is read before it is queued, made once so that reading on allocates nothing.
    std::vector<char> mBlock = std::vector<char>(BLOCK_BYTES);
};

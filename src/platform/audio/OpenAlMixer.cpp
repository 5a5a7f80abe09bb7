#include "platform/audio/OpenAlMixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/Assets.h"
#include "platform/audio/Wave.h"

namespace {

Mixer::VoiceId sLastVoice = Mixer::NO_VOICE;

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

OpenAlMixer::OpenAlMixer(bool isLoopback)
    : mIsLoopback(isLoopback),
      mDevice(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr), alcCloseDevice) {
    if (!mDevice) throw std::runtime_error("there is no sound device");

    std::vector<ALCint> attributes{ALC_FREQUENCY, Wave::RATE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (isLoopback) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    mContext.reset(alcCreateContext(mDevice.get(), attributes.data()));
    if (!mContext || !alcMakeContextCurrent(mContext.get()))
        throw std::runtime_error("the sound device cannot be used");

    alListenerf(AL_GAIN, MASTER_GAIN);
    for (Voice& voice : mVoices) {
        alGenSources(1, &voice.Source);
        // Left to the left speaker and right to the right, instead of being placed in a virtual room.
        alSourcei(voice.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

OpenAlMixer::~OpenAlMixer() {
    for (const Voice& voice : mVoices) alDeleteSources(1, &voice.Source);
    for (const auto& [resource, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void OpenAlMixer::Load(const std::string& resource) {
    if (mBuffers.contains(resource)) return;
    const std::string file = resource + Wave::ENDING;
    const std::string bytes = Assets::ReadFile(file);
    const std::optional<std::string_view> samples = Wave::SampleBytes(bytes);
    if (!samples) throw AssetError(file, "it is not a whole baked sound");

    ALuint& buffer = mBuffers[resource];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples->data(), static_cast<ALsizei>(samples->size()), Wave::RATE);
}

Mixer::VoiceId OpenAlMixer::Start(const std::string& resource, const Controls& controls) {
    Load(resource);
    Voice& voice = LeastMissed();
    voice.Id = ++sLastVoice;
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(mBuffers.at(resource)));
    Adjust(voice.Id, controls);
    alSourcePlay(voice.Source);
    return voice.Id;
}

void OpenAlMixer::Adjust(VoiceId id, const Controls& controls) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->Loops = controls.Loop;
    alSourcef(voice->Source, AL_GAIN, controls.Volume);
    alSourcef(voice->Source, AL_PITCH, controls.Pitch);
    alSourcei(voice->Source, AL_LOOPING, controls.Loop);
}

void OpenAlMixer::SetPaused(VoiceId id, bool paused) {
    const Voice* voice = Find(id);
    if (!voice) return;
    if (paused) {
        alSourcePause(voice->Source);
    } else if (StateOf(voice->Source) == AL_PAUSED) {  // One that ended before the pause would start over.
        alSourcePlay(voice->Source);
    }
}

void OpenAlMixer::Stop(VoiceId id) {
    if (const Voice* voice = Find(id)) alSourceStop(voice->Source);
}

void OpenAlMixer::SetSuspended(bool suspended) {
    mIsSuspended = suspended;
    if (!mIsLoopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(mDevice.get());
}

void OpenAlMixer::Pull(std::span<Vec2> frames) {
    if (!mIsLoopback || mIsSuspended || frames.empty()) return;
    alcRenderSamplesSOFT(mDevice.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
}

OpenAlMixer::Voice* OpenAlMixer::Find(VoiceId id) {
    const auto voice = std::ranges::find(mVoices, id, &Voice::Id);
    return id == NO_VOICE || voice == mVoices.end() ? nullptr : &*voice;
}

OpenAlMixer::Voice& OpenAlMixer::LeastMissed() {
    return *std::ranges::min_element(mVoices, {}, [](const Voice& voice) {
        const ALint state = StateOf(voice.Source);
        const bool isBusy = state == AL_PLAYING || state == AL_PAUSED;
        return std::tuple(isBusy, voice.Loops && isBusy, voice.Id);
    });
}

/*
 * Plays sounds on a fixed set of OpenAL sources. `Start` loads the sound, takes over a voice and
 * gives it either a shared buffer or, for a long sound, a queue filled from the file. From then on
 * `Pump` moves played blocks back to the end of the queue, and `QueueNext` refills them. Callers
 * hold only ids, which `Find` matches to voices, so an id whose voice has been taken over finds
 * nothing.
 */
#include "platform/audio/OpenAlMixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/Assets.h"
#include "platform/audio/Wave.h"

namespace {

// Outside the class, so that counting goes on when another mixer is opened. An id kept from the
// earlier one then cannot match a new voice.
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
    // OpenAL reads the attributes as pairs up to a zero.
    attributes.push_back(0);
    mContext.reset(alcCreateContext(mDevice.get(), attributes.data()));
    if (!mContext || !alcMakeContextCurrent(mContext.get()))
        throw std::runtime_error("the sound device cannot be used");

    alListenerf(AL_GAIN, MASTER_GAIN);
    for (Voice& voice : mVoices) {
        alGenSources(1, &voice.Source);
        // Left to the left speaker and right to the right, instead of being placed in a virtual room.
        alSourcei(voice.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(QUEUE_LENGTH, voice.Queue.data());
    }
}

// Sources go before buffers, because a buffer that a source still uses cannot be deleted. The
// context must no longer be current when it is destroyed, which the members do after this body:
// `mContext` before `mDevice`, being declared later.
OpenAlMixer::~OpenAlMixer() {
    for (const Voice& voice : mVoices) alDeleteSources(1, &voice.Source);
    for (const Voice& voice : mVoices) alDeleteBuffers(QUEUE_LENGTH, voice.Queue.data());
    for (const auto& [resource, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

// Puts a sound in one of two maps: `mBuffers` with its samples, or `mLongSounds` with just its
// path and size. A sound of exactly `LONGEST_HELD_SECONDS` is still held whole. Both entries are
// made after the check, so a sound that fails it leaves none behind and is tried again next time.
void OpenAlMixer::Load(const std::string& resource) {
    if (mBuffers.contains(resource) || mLongSounds.contains(resource)) return;
    const std::string file = resource + Wave::ENDING;
    const std::filesystem::path path = Assets::Root() / file;
    std::error_code missing;  // Left to `ReadFile` to report.
    if (const std::uintmax_t size = std::filesystem::file_size(path, missing);
        !missing && Wave::SecondsOf(size) > LONGEST_HELD_SECONDS) {
        // The header and the file's size are enough to check a long sound, so its samples stay
        // unread here.
        std::string header(Wave::HEADER_BYTES, '\0');
        std::ifstream(path, std::ios::binary).read(header.data(), Wave::HEADER_BYTES);
        if (!Wave::IsHeaderOf(header, size)) throw AssetError(file, "it is not a whole baked sound");
        mLongSounds[resource] = {.File = path, .SampleBytes = size - Wave::HEADER_BYTES};
        return;
    }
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
    // The new id cuts off whoever started the voice's last sound: their calls no longer find it.
    voice.Id = ++sLastVoice;
    voice.IsPaused = false;
    alSourceStop(voice.Source);
    // Also takes back the queue of a long sound that it played before.
    alSourcei(voice.Source, AL_BUFFER, 0);
    voice.File.close();
    const auto longSound = mLongSounds.find(resource);
    voice.IsStreamed = longSound != mLongSounds.end();
    // Must stand between its neighbours. It finds the voice by the new id, needs `IsStreamed` to
    // choose who does the looping, and sets `Loops`, which `Stream` reads while it fills the
    // queue.
    Adjust(voice.Id, controls);
    if (voice.IsStreamed) {
        Stream(voice, longSound->second);
    } else {
        alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(mBuffers.at(resource)));
    }
    alSourcePlay(voice.Source);
    return voice.Id;
}

void OpenAlMixer::Adjust(VoiceId id, const Controls& controls) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->Loops = controls.Loop;
    alSourcef(voice->Source, AL_GAIN, controls.Volume);
    alSourcef(voice->Source, AL_PITCH, controls.Pitch);
    // A queue would loop whole, so a long sound wraps where it is read instead.
    alSourcei(voice->Source, AL_LOOPING, controls.Loop && !voice->IsStreamed);
}

void OpenAlMixer::SetPaused(VoiceId id, bool paused) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->IsPaused = paused;
    if (paused) {
        alSourcePause(voice->Source);
    } else if (StateOf(voice->Source) == AL_PAUSED) {  // One that ended before the pause would start over.
        alSourcePlay(voice->Source);
    }
}

// The voice keeps its id and queue. With the file closed, the next `Pump` takes the blocks off and
// gets nothing to refill them with, so it does not start the source again.
void OpenAlMixer::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    alSourceStop(voice->Source);
    voice->File.close();
}

void OpenAlMixer::ReleaseIdle() {
    std::vector<ALuint> held;
    for (const Voice& voice : mVoices) {
        // The blocks of a long sound belong to its voice and are not in `mBuffers`.
        if (voice.IsStreamed) continue;
        const ALint state = StateOf(voice.Source);
        ALint buffer = 0;
        alGetSourcei(voice.Source, AL_BUFFER, &buffer);
        if (state == AL_PLAYING || state == AL_PAUSED) {
            held.push_back(static_cast<ALuint>(buffer));
        } else {
            // A buffer that a source still names, even a stopped one, cannot be deleted.
            alSourcei(voice.Source, AL_BUFFER, 0);
        }
    }
    std::erase_if(mBuffers, [&](const auto& entry) {
        if (std::ranges::count(held, entry.second) > 0) return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });
}

void OpenAlMixer::SetSuspended(bool suspended) {
    mIsSuspended = suspended;
    // A loopback device has no output of its own to pause, so there `Pull` heeds the flag and
    // leaves the frames silent.
    if (!mIsLoopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(mDevice.get());
}

void OpenAlMixer::Pump() {
    for (Voice& voice : mVoices) {
        if (!voice.IsStreamed) continue;
        ALint played = 0;
        alGetSourcei(voice.Source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice.Source, 1, &buffer);
            QueueNext(voice, buffer);
        }
        // A hitch longer than the queue lets it run dry, and then the source stops by itself.
        ALint queued = 0;
        alGetSourcei(voice.Source, AL_BUFFERS_QUEUED, &queued);
        // An empty queue means that the sound has ended or was stopped; a filled one, that it
        // merely ran dry.
        if (queued > 0 && !voice.IsPaused && StateOf(voice.Source) == AL_STOPPED) alSourcePlay(voice.Source);
    }
}

void OpenAlMixer::Pull(std::span<Vec2> frames) {
    if (!mIsLoopback || mIsSuspended || frames.empty()) return;
    // The queue is topped up first, as rendering uses it up.
    Pump();
    alcRenderSamplesSOFT(mDevice.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
}

OpenAlMixer::Voice* OpenAlMixer::Find(VoiceId id) {
    const auto voice = std::ranges::find(mVoices, id, &Voice::Id);
    // Voices that have not played yet carry `NO_VOICE` as their id, so a search for it would hit
    // one of them.
    return id == NO_VOICE || voice == mVoices.end() ? nullptr : &*voice;
}

// Picks the smallest tuple, where false sorts before true and lower ids are older. An idle voice
// with id 9 comes before a busy one with id 3, and that before a looping one with id 1. `Loops`
// counts only while busy, since it stays set after the sound is over.
OpenAlMixer::Voice& OpenAlMixer::LeastMissed() {
    return *std::ranges::min_element(mVoices, {}, [](const Voice& voice) {
        const ALint state = StateOf(voice.Source);
        const bool isBusy = state == AL_PLAYING || state == AL_PAUSED;
        return std::tuple(isBusy, voice.Loops && isBusy, voice.Id);
    });
}

void OpenAlMixer::Stream(Voice& voice, const LongSound& sound) {
    voice.File.open(sound.File, std::ios::binary);
    voice.File.seekg(Wave::HEADER_BYTES);
    voice.SampleBytes = sound.SampleBytes;
    voice.Position = 0;
    for (const ALuint buffer : voice.Queue) QueueNext(voice, buffer);
}

// Fills one block and queues it. Blocks last half a second, so a sound of 5.2 seconds has 0.2 left
// for its eleventh: without looping that block is queued short, and with it the other 0.3 come
// from the start of the sound.
void OpenAlMixer::QueueNext(Voice& voice, ALuint buffer) {
    std::size_t filled = 0;
    while (filled < mBlock.size() && voice.File.is_open()) {
        if (voice.Position == voice.SampleBytes) {
            if (!voice.Loops) {
                voice.File.close();
                break;
            }
            // Straight on from the last sample to the first, within the block, so that the loop is seamless.
            voice.Position = 0;
            voice.File.seekg(Wave::HEADER_BYTES);
        }
        const std::size_t wanted = std::min<std::uintmax_t>(mBlock.size() - filled, voice.SampleBytes - voice.Position);
        voice.File.read(mBlock.data() + filled, static_cast<std::streamsize>(wanted));
        const auto read = static_cast<std::size_t>(voice.File.gcount());
        // A file that has changed since it was loaded ends where it can no longer be read.
        if (read < wanted) voice.File.close();
        // Only whole frames may be queued. With frames of 4 bytes, 4099 bytes read count as 4096.
        filled += read - read % Wave::FRAME_BYTES;
        voice.Position += read;
    }
    // The buffer stays off the queue, which so drains until the source ends. Its name is kept in
    // `voice.Queue` for the next long sound.
    if (filled == 0) return;
    alBufferData(buffer, AL_FORMAT_STEREO16, mBlock.data(), static_cast<ALsizei>(filled), Wave::RATE);
    alSourceQueueBuffers(voice.Source, 1, &buffer);
}

/*
 * Gives each sound entry of a fighter its own audio source and plays it by sound index. InitAudio
 * must come first: it reads the sound switch and empties the list, then LoadAudio creates the
 * sources and binds entries to them by position. When muted the list stays empty, so lookups find
 * nothing and the other calls have no effect.
 */
#include "foundation/audio/AudioHandle.h"

#include "foundation/data/GameData.h"
#include "platform/Tween.h"

namespace {

constexpr float FADE_SECONDS = 0.4f;

}  // namespace

REGISTER_COMPONENT(AudioHandle)

void AudioHandle::InitAudio(std::span<const SoundData> data) {
    isMute = !GameData::I().GetSoundStatus();
    sounds.clear();
    LoadAudio(data);
}

void AudioHandle::LoadAudio(std::span<const SoundData> data) {
    if (isMute) return;
    // Creates only the sources that are lacking: with 5 present and 7 entries, two are added and
    // the rest are bound anew.
    while (sounds.size() < data.size()) {
        const std::string name = fmt::format("{}_sound_{}", Object().Name, sounds.size());
        sounds.push_back({.source = SceneObject::Create(name)->Add<AudioSource>()});
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        sounds[i].soundData = data[i];
        sounds[i].source->Clip = data[i].clip;
        sounds[i].source->Loop = data[i].isLoop;
        data[i].clip.Preload();
    }
}

void AudioHandle::PlaySound(SoundIndex index) {
    const Sound* sound = Find(index);
    if (!sound) return;
    // A fade from StopSoundSmooth may still be running; left alone, it would pull the volume down
    // and stop the new playback.
    Tween::StopAll(*sound->source);
    sound->source->Volume = sound->soundData.volume;
    sound->source->Pitch = sound->soundData.pitch;
    sound->source->Play();
}

void AudioHandle::StopSound(SoundIndex index) {
    if (const Sound* sound = Find(index)) sound->source->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex index) {
    const Sound* sound = Find(index);
    if (!sound) return;
    // The callbacks hold their own copy of the handle, so they do not depend on the list entry
    // staying in place during the fade.
    const Handle<AudioSource> source = sound->source;
    const auto get = [source] { return source->Volume; };
    const auto set = [source](float volume) { source->Volume = volume; };
    Tween::Value(source, get, set, 0.0f, FADE_SECONDS).OnComplete([source] { source->Stop(); }).Play();
}

void AudioHandle::PauseSound(SoundIndex) {
    for (const Sound& sound : sounds) sound.source->Pause();
}

void AudioHandle::ResumeSound(SoundIndex) {
    for (const Sound& sound : sounds) sound.source->Resume();
}

const AudioHandle::Sound* AudioHandle::Find(SoundIndex index) const {
    const auto found = std::ranges::find(sounds, index, [](const Sound& sound) { return sound.soundData.soundIndex; });
    // The sources are objects of their own, and may go before the fighter does when the scene is unloaded.
    return found != sounds.end() && found->source ? &*found : nullptr;
}

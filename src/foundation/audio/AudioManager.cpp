/*
 * Plays menu sounds and music by index, each entry through its own source. OnStart creates the
 * sources, and until then lookups return null and nothing plays. The play calls first ask the
 * player's switches, and currentMusic links PlayMusic to StopMusic.
 */
#include "foundation/audio/AudioManager.h"

#include "foundation/data/GameData.h"

namespace {

/// Null also while the manager has not started, and so has no sources.
template <class Entry, class Index>
const Entry* FindEntry(const std::vector<Entry>& entries, Index Entry::*field, Index index) {
    const auto found = std::ranges::find(entries, index, field);
    return found != entries.end() && found->source ? &*found : nullptr;
}

template <class Entry>
void Play(const Entry& entry) {
    // Set again at each start, so playback begins from the entry's own values.
    entry.source->Volume = entry.volume;
    entry.source->Pitch = entry.pitch;
    entry.source->Play();
}

}  // namespace

REGISTER_COMPONENT(AudioManager)

void AudioManager::OnStart() {
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        sounds[i].source = CreateSource(fmt::format("sound_{}", i), sounds[i].clip, false);
    }
    for (std::size_t i = 0; i < musics.size(); ++i) {
        musics[i].source = CreateSource(fmt::format("music_{}", i), musics[i].clip, true);
    }
}

Handle<AudioSource> AudioManager::CreateSource(std::string name, const AudioClip& clip, bool loop) {
    const Handle<AudioSource> source = SceneObject::Create(std::move(name), &Object())->Add<AudioSource>();
    source->Clip = clip;
    source->Loop = loop;
    clip.Preload();
    return source;
}

void AudioManager::PlaySound(MenuSoundIndex index) {
    // Read on each call, so a changed switch counts from the next sound on.
    if (!GameData::I().GetSoundStatus()) return;
    if (const MenuSound* sound = FindEntry(I().sounds, &MenuSound::soundIndex, index)) Play(*sound);
}

void AudioManager::PlayMusic(MusicIndex index) {
    if (!GameData::I().GetMusicStatus()) return;
    if (const Music* music = FindEntry(I().musics, &Music::musicIndex, index)) {
        Play(*music);
        // Recorded only once a track has started, so a refused or unknown request leaves the
        // earlier track as the one to stop.
        I().currentMusic = index;
    }
}

void AudioManager::StopMusic() {
    // Does not ask the music switch, so a track can still be stopped after music is turned off.
    if (const Music* music = FindEntry(I().musics, &Music::musicIndex, I().currentMusic)) music->source->Stop();
}

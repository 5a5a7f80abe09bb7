/*
 * Declares the component that turns an index into something audible: callers pass a
 * `MenuSoundIndex` or `MusicIndex` to a static method, and the entry with that index supplies the
 * clip, volume and pitch. The entries are described for reflection without their `source`, and
 * `currentMusic` is left out too, so both are runtime state and no part of the described data.
 */
#pragma once

#include "foundation/framework/Singleton.h"
#include "platform/Audio.h"

// `None` is -1, so the real sounds count from 0: `BACK` is 0 and `CHOOSE` is 5.
enum class MenuSoundIndex { None = -1, BACK, FIGHT, READY, KO, CLICK, CHOOSE };
BOOST_DESCRIBE_ENUM(MenuSoundIndex, None, BACK, FIGHT, READY, KO, CLICK, CHOOSE)

enum class MusicIndex { None = -1, MAIN, ARCADE, VERUS, PREPARE, BATTLE };
BOOST_DESCRIBE_ENUM(MusicIndex, None, MAIN, ARCADE, VERUS, PREPARE, BATTLE)

struct MenuSound {
    MenuSoundIndex soundIndex = MenuSoundIndex::None;
    AudioClip clip;
    float volume = 0.7f;
    float pitch = 1;
    Handle<AudioSource> source;
};
BOOST_DESCRIBE_STRUCT(MenuSound, (), (soundIndex, clip, volume, pitch))

struct Music {
    MusicIndex musicIndex = MusicIndex::None;
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    Handle<AudioSource> source;
};
BOOST_DESCRIBE_STRUCT(Music, (), (musicIndex, clip, volume, pitch))

/// Plays the interface's sounds and the music, under the player's two switches. An index without an entry is ignored.
class AudioManager final : public SingletonMono<AudioManager> {
public:
    std::vector<MenuSound> sounds;
    std::vector<Music> musics;
    MusicIndex currentMusic = MusicIndex::None;

    static void PlaySound(MenuSoundIndex index);
    /// From the beginning, and until `StopMusic`.
    static void PlayMusic(MusicIndex index);
    static void StopMusic();

private:
    void OnStart() override;

    Handle<AudioSource> CreateSource(std::string name, const AudioClip& clip, bool loop);
};
BOOST_DESCRIBE_STRUCT(AudioManager, (), (sounds, musics))

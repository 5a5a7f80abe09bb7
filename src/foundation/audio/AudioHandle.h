#pragma once

#include <span>

#include "foundation/audio/SoundData.h"
#include "platform/Audio.h"
#include "platform/Scene.h"

/// Plays one fighter's sounds. Whether it is heard is decided once, by the sound switch at `InitAudio`. An index
/// without a sound is ignored.
class AudioHandle final : public Behaviour {
public:
    void InitAudio(std::span<const SoundData> data);
    /// Rebinds the sounds, entry by entry, to those of a new power level.
    void LoadAudio(std::span<const SoundData> data);

    void PlaySound(SoundIndex index);
    void StopSound(SoundIndex index);
    void StopSoundSmooth(SoundIndex index);
    /// These two act on every sound of the fighter.
    void PauseSound(SoundIndex = SoundIndex::None);
    void ResumeSound(SoundIndex = SoundIndex::None);

private:
    struct Sound {
        SoundData soundData;
        Handle<AudioSource> source;
    };

    const Sound* Find(SoundIndex index) const;

    std::vector<Sound> sounds;
    bool isMute = false;
};
BOOST_DESCRIBE_STRUCT(AudioHandle, (), ())

#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Component.h"

/// Plays one clip at a time, untouched by the time scale. It stops when it is disabled, deactivated or destroyed.
/// `Loop`, `Volume` and `Pitch` may change while it plays; a new `Clip` waits for the next `Play`.
class AudioSource final : public Component {
public:
    AudioClip Clip;
    bool Loop = false;
    /// From 0 to 1.
    float Volume = 1;
    /// The speed of play: 2 is an octave higher and half as long.
    float Pitch = 1;

    /// From the start, also when it is playing already.
    void Play();
    void Stop();
    void Pause();
    /// Goes on where `Pause` left off. It does nothing to a source that is not paused.
    void Resume();
    /// False while paused. It is counted in frames, so it reads the same with any output or none.
    bool IsPlaying() const { return mState == State::Playing; }

private:
    enum class State { Stopped, Playing, Paused };

    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    Mixer::Controls Controls() const;

    State mState = State::Stopped;
    double mClipSeconds = 0;
    double mPlayedSeconds = 0;
    Mixer::VoiceId mVoice = Mixer::NO_VOICE;
};
BOOST_DESCRIBE_STRUCT(AudioSource, (), (Clip, Loop, Volume, Pitch))

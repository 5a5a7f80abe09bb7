#include "platform/audio/AudioSource.h"

#include "platform/Time.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(AudioSource)

namespace {

constexpr float LOWEST_PITCH = 0.01f;

}  // namespace

void AudioSource::Play() {
    Stop();
    // Not IsRunning: a neighbour that wakes before this source may already play it.
    if (!Clip || !IsEnabled() || !Object().IsActiveInScene()) return;
    mVoice = Mixer::Current().Start(Clip.Resource(), Controls());
    mState = State::Playing;
    mClipSeconds = Clip.Seconds();
    mPlayedSeconds = 0;
}

void AudioSource::Stop() {
    mState = State::Stopped;
    Mixer::Current().Stop(std::exchange(mVoice, Mixer::NO_VOICE));
}

void AudioSource::Pause() {
    if (mState != State::Playing) return;
    mState = State::Paused;
    Mixer::Current().SetPaused(mVoice, true);
}

void AudioSource::Resume() {
    if (mState != State::Paused) return;
    mState = State::Playing;
    Mixer::Current().SetPaused(mVoice, false);
}

void AudioSource::OnLateFrame() {
    if (mState != State::Playing) return;
    const Mixer::Controls controls = Controls();
    Mixer::Current().Adjust(mVoice, controls);

    mPlayedSeconds += Time::FIXED_STEP * controls.Pitch;
    if (Loop) mPlayedSeconds = std::fmod(mPlayedSeconds, mClipSeconds);
    // The voice is left to end by itself: the device runs a little behind the frames.
    if (mPlayedSeconds >= mClipSeconds) mState = State::Stopped;
}

Mixer::Controls AudioSource::Controls() const {
    return {.Volume = Clamp01(Volume), .Pitch = std::max(Pitch, LOWEST_PITCH), .Loop = Loop};
}

/*
 * Turns passing time into a pose and into a stream of event and end notices for the animation
 * being played. Advance moves the clock, samples the keys and, while a fade lasts, mixes in the
 * pose that was frozen when the animation was set. Notify runs separately and catches up with the
 * clock through two counters, so one long step can report several laps. A start count lets a
 * running Notify see that a listener has switched animations.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float FULL_TURN = 360;
/// Frame times add up with rounding; without this a key that lies on a frame could be reported a frame late.
constexpr float TIME_TOLERANCE = 1e-4f;

float Eased(KeyEase ease, float t) {
    constexpr float OVERSHOOT = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case KeyEase::Smooth: return t * t * (3 - 2 * t);
        case KeyEase::Linear: return t;
        case KeyEase::In: return t * t;
        case KeyEase::Out: return 1 - left * left;
        // At t = 0.5 this gives 1 + 0.25 * (1.7 - 1.35) = 1.0875, so values run past the next key
        // before settling on it.
        case KeyEase::Overshoot: return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
        case KeyEase::Step: return 0;
    }
    return t;
}

bool IsVariant(const SkeletonData& data, int channel) {
    // Slot channels lie behind the bone channels, and a bone channel can leave the same remainder,
    // so both tests are needed.
    return channel >= data.ChannelOf(0, SlotChannel::Variant) &&
           channel % CHANNELS_PER_PART == static_cast<int>(SlotChannel::Variant);
}

bool IsAngle(const SkeletonData& data, int channel) {
    return channel < data.ChannelOf(0, SlotChannel::Variant) &&
           channel % CHANNELS_PER_PART == static_cast<int>(BoneChannel::Angle);
}

}  // namespace

AnimationState::AnimationState(const SkeletonData& data) : mData(&data), mPose(data.Setup), mFadeFrom(data.Setup) {}

void AnimationState::SetAnimation(std::string_view name, bool loop) {
    mEntry = {&mData->Animation(name), loop, 0};
    // The pose may itself be half faded, so interrupting a fade causes no jump.
    mFadeFrom = mPose;
    // Before the first Advance there is only the setup pose, which is not worth fading from.
    mIsFading = mHasPosed;
    mLapsReported = 0;
    mEventsReported = 0;
    ++mStarts;
}

void AnimationState::Advance(float seconds) {
    if (!mEntry.Animation) return;
    mEntry.Time += std::max(seconds, 0.f);
    Sample();
    const float fade = mEntry.Animation->Fade;
    // A fade of 0 never gets here, so nothing is divided by zero. Halfway through, the weight is
    // already 0.75.
    if (mIsFading && mEntry.Time < fade) BlendFromPrevious(Eased(KeyEase::Out, mEntry.Time / fade));
    mHasPosed = true;
}

void AnimationState::Sample() {
    const AnimationData& animation = *mEntry.Animation;
    const std::vector<PoseKey>& keys = animation.Keys;
    const float time = IsLooping() ? std::fmod(mEntry.Time, animation.Duration()) : mEntry.Time;
    const auto after =
        static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &PoseKey::Time) - keys.begin());
    // The last key at or before the time, which requires a first key no later than it. With keys
    // at 0, 0.5 and 1 and a time of 0.6, `from` is 1 and `to` is 2. Past the end both are the last
    // key, which holds its pose.
    const std::size_t from = after - 1;
    const std::size_t to = std::min(after, keys.size() - 1);
    const float weight =
        from == to ? 0 : Eased(keys[to].Ease, (time - keys[from].Time) / (keys[to].Time - keys[from].Time));

    // Channels without a track must return to the setup pose, not keep the previous animation's
    // values.
    mPose = mData->Setup;
    for (const ChannelTrack& track : animation.Tracks) {
        // A variant changes halfway, so that a hand is already open when its arm arrives.
        const float share = IsVariant(*mData, track.Channel) ? std::round(weight) : weight;
        mPose[track.Channel] = std::lerp(track.Values[from], track.Values[to], share);
    }
}

void AnimationState::BlendFromPrevious(float weight) {
    for (int channel = 0; channel < std::ssize(mPose); ++channel) {
        // A blended variant would select some unrelated picture between the two, so the new one
        // shows at once.
        if (IsVariant(*mData, channel)) continue;
        float gap = mFadeFrom[channel] - mPose[channel];
        // A somersault ends a whole turn from where it began, and must not unwind.
        if (IsAngle(*mData, channel)) gap = std::remainder(gap, FULL_TURN);
        mPose[channel] += gap * (1 - weight);
    }
}

void AnimationState::Notify(const std::function<void(const EventData&)>& onEvent,
                            const std::function<void(const AnimationData&)>& onComplete) {
    if (!mEntry.Animation) return;
    const AnimationData& animation = *mEntry.Animation;
    const unsigned start = mStarts;
    while (mStarts == start && (IsLooping() || mLapsReported == 0)) {
        // With laps of 1 second, a time of 2.3 and one lap reported, this is 1.3: the second lap's
        // remaining events and its end are due, then 0.3 of the third.
        const float timeInLap = mEntry.Time + TIME_TOLERANCE - static_cast<float>(mLapsReported) * animation.Duration();
        if (mEventsReported < animation.Events.size()) {
            const EventKey& key = animation.Events[mEventsReported];
            if (key.Time > timeInLap) return;
            // Counted before the listener runs, because a SetAnimation inside it resets the
            // counters and a later increment would skip the new animation's first event.
            ++mEventsReported;
            onEvent(mData->Events[key.Event]);
        } else {
            if (animation.Duration() > timeInLap) return;
            ++mLapsReported;
            mEventsReported = 0;
            onComplete(animation);
        }
    }
}

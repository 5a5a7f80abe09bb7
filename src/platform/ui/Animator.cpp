/*
 * Plays keyframed states by sampling the current state's curves and writing the results straight
 * to the target objects. Play and SetInteger both end in Select, which rewinds to zero and applies
 * the first pose at once. OnAnimate then moves on through SetTime for as long as the clip has time
 * left.
 */
#include "platform/ui/Animator.h"

#include "platform/Time.h"
#include "platform/render/Drawable.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"

REGISTER_COMPONENT(Animator)

namespace {

void Apply(const AnimatorTrack& track, float time) {
    SceneObject& object = *track.Target;
    if (!track.Position.Keys.empty()) object.SetAnchoredPosition(track.Position.At(time, {}));
    if (!track.Scale.Keys.empty()) object.SetLocalScale(Vec3(track.Scale.At(time, {}), 1));
    if (!track.Angle.Keys.empty()) object.SetLocalAngle(track.Angle.At(time, 0));
    if (!track.Tint.Keys.empty()) object.Get<Drawable>()->Tint = track.Tint.At(time, {});
    // Has to follow the tint, which writes a drawable's alpha too and would otherwise overwrite
    // this one.
    if (!track.Alpha.Keys.empty()) {
        const Handle<Fader> fader = object.Get<Fader>();
        (fader ? fader->Alpha : object.Get<Drawable>()->Tint.a) = track.Alpha.At(time, 0);
    }
    if (!track.Active.Keys.empty()) object.SetActive(track.Active.At(time, 0) > 0.5f);
}

}  // namespace

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(States, state, &AnimatorState::Name);
    if (found == States.end()) ThrowUnknown("animator state", state);
    Select(found - States.begin());
}

void Animator::SetInteger(std::string_view parameter, int value) {
    if (parameter != Parameter) ThrowUnknown("animator parameter", parameter);
    const std::size_t state = std::ranges::find(States, std::optional(value), &AnimatorState::When) - States.begin();
    // A value that selects the state already playing does not restart it, and one that no state
    // answers to changes nothing.
    if (state < States.size() && state != mState) Select(state);
}

void Animator::SetTime(float seconds) {
    const AnimatorState& state = States.at(mState);
    // With a length of 2, a time of 2.5 becomes 0.5 in a looping state, which thus never ends, and
    // 2 in any other.
    mTime = state.Loop ? std::fmod(seconds, state.Length) : std::min(seconds, state.Length);
    for (const AnimatorTrack& track : state.Tracks) Apply(track, mTime);
}

void Animator::Select(std::size_t state) {
    mState = state;
    SetTime(0);
}

void Animator::OnEnable() {
    Select(0);
}

void Animator::OnAnimate() {
    // A state that has ended lets go of its objects, so that tweens can take them.
    if (mTime < ClipLength()) SetTime(mTime + (UnscaledTime ? Time::FIXED_STEP : Time::Delta()));
}

#pragma once

#include "platform/render/Curve.h"
#include "platform/scene/Component.h"

/// What one state of an `Animator` does to one object. Only the curves that have keys are applied.
struct AnimatorTrack {
    Handle<SceneObject> Target;
    /// Counted from the anchors.
    Curve<Vec2> Position;
    Curve<Vec2> Scale;
    Curve<float> Angle;
    /// Of the object's `Fader`; without one, of its drawable.
    Curve<float> Alpha;
    Curve<Color> Tint;
    /// The object is active where this is above one half.
    Curve<float> Active;
};
BOOST_DESCRIBE_STRUCT(AnimatorTrack, (), (Target, Position, Scale, Angle, Alpha, Tint, Active))

struct AnimatorState {
    std::string Name;
    float Length = 1;
    bool Loop = false;
    /// The value of the animator's parameter that selects this state.
    std::optional<int> When;
    std::vector<AnimatorTrack> Tracks;
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (), (Name, Length, Loop, When, Tracks))

/// Keyframed animation of objects, in the interface or in the world. Whenever it is enabled it plays its first state.
class Animator final : public Component {
public:
    std::vector<AnimatorState> States;
    /// The name of its one integer parameter, if it has one.
    std::string Parameter;
    bool UnscaledTime = false;

    /// From the start, and seen at once. An unknown state or parameter throws.
    void Play(std::string_view state);
    void SetInteger(std::string_view parameter, int value);
    /// Of the current state, in seconds.
    float ClipLength() const { return States.at(mState).Length; }
    void SetTime(float seconds);

private:
    void OnEnable() override;
    void OnAnimate() override;
    void Select(std::size_t state);

    std::size_t mState = 0;
    float mTime = 0;
};
BOOST_DESCRIBE_STRUCT(Animator, (), (States, Parameter, UnscaledTime))

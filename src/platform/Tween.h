#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/tween/Ease.h"

class Drawable;
class SceneObject;

enum class LoopMode { Restart, ThereAndBack };

/// A change spread over game time. It is described by value and does nothing until `Play`:
///
///     Tween::Scale(badge, Vec3(1.2f), 0.3f).WithEase(Ease::OutBack).OnComplete([this] { ... }).Play();
///
/// It takes its start value when its delay is over, outlives the deactivation of its target, and ends with the target.
class [[nodiscard]] Tween {
public:
    static constexpr int FOREVER = -1;

    /// Is given the eased progress from 0 to 1.
    using Apply = std::function<void(float)>;
    /// Is called when the tween begins, to look at the start value.
    using Begin = std::function<Apply()>;

    class Run;

    Tween(Handle<Entity> target, float seconds, Begin begin);

    /// Takes the value that `get` gives to `to` through `set`.
    template <class T, class Get, class Set>
    static Tween Value(Handle<Entity> target, Get get, Set set, T to, float seconds) {
        return {target, seconds, [=]() -> Apply {
                    return [set, to, from = T(get())](float t) { set(t == 1 ? to : from + (to - from) * t); };
                }};
    }

    /// To a position in the world.
    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveAnchored(SceneObject& object, Vec2 to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    /// To a local angle, the long way if the numbers say so.
    static Tween Turn(SceneObject& object, float toDegrees, float seconds);
    /// Along one arc that rises `height` above the straight way. Linear unless told otherwise.
    static Tween Jump(SceneObject& object, Vec3 to, float height, float seconds);
    /// Rattles the object `vibrato` times a second, ever more weakly, and leaves it where it was. Each swing goes
    /// back the way that the last one came, give or take `randomness` degrees.
    static Tween Shake(SceneObject& object, float seconds, float strength, float vibrato, float randomness);
    /// The alpha of a sprite's, image's or label's `Tint`. The target is the component, not its object.
    static Tween Fade(Drawable& drawable, float toAlpha, float seconds);
    /// Changes nothing: a pause, or with `OnComplete` a delayed call.
    static Tween Wait(Entity& target, float seconds);
    /// Plays what is appended to it, one after the other.
    static Tween Sequence(Entity& target);

    /// Stops every tween of a target. They are brought to their ends, with their callbacks, only if `complete`.
    static void StopAll(const Entity& target, bool complete = false);
    /// The frame loop's.
    static void AdvanceAll();

    /// `Ease::OutQuad` unless set.
    Tween&& WithEase(Ease ease) &&;
    Tween&& WithDelay(float seconds) &&;
    /// Plays `count` times in all, or `FOREVER`. A sequence can only restart.
    Tween&& WithLoops(int count, LoopMode mode = LoopMode::Restart) &&;
    /// Runs on at any time scale.
    Tween&& Unscaled() &&;
    Tween&& OnUpdate(std::function<void()> callback) &&;
    Tween&& OnComplete(std::function<void()> callback) &&;
    Tween&& Append(Tween step) &&;
    void Append(Tween step) &;

    Handle<Run> Play() &&;

private:
    /// Returns the time that is left over once the tween has ended.
    std::optional<float> Advance(float seconds, const bool& isStopped);
    std::optional<float> AdvancePass(float seconds, const bool& isStopped);
    void Rewind();

    Handle<Entity> mTarget;
    float mSeconds;
    Begin mBegin;
    Ease mEase = Ease::OutQuad;
    float mDelay = 0;
    int mLoops = 1;
    LoopMode mLoopMode = LoopMode::Restart;
    bool mIsUnscaled = false;
    std::function<void()> mOnUpdate, mOnComplete;
    std::vector<Tween> mSteps;

    Apply mApply;
    float mWaited = 0;
    float mElapsed = 0;
    int mPass = 0;
    std::size_t mStep = 0;
};

/// A tween that is playing. Handles to it are null from the end of the frame in which it ends.
class Tween::Run final : public Entity {
public:
    explicit Run(Tween tween) : mTween(std::move(tween)) {}

    void Stop(bool complete = false);

private:
    friend class Tween;

    Tween mTween;
    bool mIsOver = false;
    bool mIsAdvancing = false;
};

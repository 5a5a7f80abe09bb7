#include "platform/Tween.h"

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/core/Faults.h"
#include "platform/core/Immortal.h"
#include "platform/render/Drawable.h"
#include "platform/scene/SceneObject.h"

namespace {

/// Longer than any tween, and still finite when durations are taken from it.
constexpr float ALL_THE_TIME = 1e9f;

std::vector<std::unique_ptr<Tween::Run>>& Runs() {
    static Immortal<std::vector<std::unique_ptr<Tween::Run>>> runs;
    return *runs;
}

template <class T>
Tween Property(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to, float seconds) {
    const Handle<SceneObject> target = &object;
    return Tween::Value(
        target, [=] { return ((*target).*get)(); }, [=](T value) { ((*target).*set)(value); }, to, seconds);
}

}  // namespace

Tween::Tween(Handle<Entity> target, float seconds, Begin begin)
    : mTarget(target), mSeconds(std::max(seconds, 0.0f)), mBegin(std::move(begin)) {}

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return Property<Vec3>(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveAnchored(SceneObject& object, Vec2 to, float seconds) {
    return Property(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return Property<Vec3>(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::Turn(SceneObject& object, float toDegrees, float seconds) {
    return Property(object, &SceneObject::LocalAngle, &SceneObject::SetLocalAngle, toDegrees, seconds);
}

Tween Tween::Jump(SceneObject& object, Vec3 to, float height, float seconds) {
    const auto begin = [&object, to, height]() -> Apply {
        return [&object, to, height, from = object.Position()](float t) {
            object.SetPosition(from + (to - from) * t + Vec3(0, 4 * height * t * (1 - t), 0));
        };
    };
    return Tween(&object, seconds, begin).WithEase(Ease::Linear);
}

Tween Tween::Shake(SceneObject& object, float seconds, float strength, float vibrato, float randomness) {
    const auto begin = [=, &object]() -> Apply {
        RandomGenerator random(Time::Frame());
        const int swings = std::max(2, RoundToInt(seconds * vibrato));
        std::vector<Vec2> offsets(swings + 1);
        float angle = random.Float(0, 360);
        for (int i = 1; i < swings; ++i) {
            angle += 180 + random.Float(-randomness, randomness);
            offsets[i] = Direction(angle) * strength * (1 - static_cast<float>(i) / swings);
        }
        return [&object, offsets, swings, rest = object.AnchoredPosition()](float t) {
            const float place = Clamp01(t) * swings;
            const int swing = std::min(static_cast<int>(place), swings - 1);
            object.SetAnchoredPosition(rest + Lerp(offsets[swing], offsets[swing + 1], place - swing));
        };
    };
    return Tween(&object, seconds, begin).WithEase(Ease::Linear);
}

Tween Tween::Fade(Drawable& drawable, float toAlpha, float seconds) {
    float& alpha = drawable.Tint.a;
    return Value(
        &drawable, [&alpha] { return alpha; }, [&alpha](float value) { alpha = value; }, toAlpha, seconds);
}

Tween Tween::Wait(Entity& target, float seconds) {
    return {&target, seconds, nullptr};
}

Tween Tween::Sequence(Entity& target) {
    return Wait(target, 0);
}

Tween&& Tween::WithEase(Ease ease) && {
    mEase = ease;
    return std::move(*this);
}

Tween&& Tween::WithDelay(float seconds) && {
    mDelay = std::max(seconds, 0.0f);
    return std::move(*this);
}

Tween&& Tween::WithLoops(int count, LoopMode mode) && {
    mLoops = count;
    mLoopMode = mode;
    return std::move(*this);
}

Tween&& Tween::Unscaled() && {
    mIsUnscaled = true;
    return std::move(*this);
}

Tween&& Tween::OnUpdate(std::function<void()> callback) && {
    mOnUpdate = std::move(callback);
    return std::move(*this);
}

Tween&& Tween::OnComplete(std::function<void()> callback) && {
    mOnComplete = std::move(callback);
    return std::move(*this);
}

Tween&& Tween::Append(Tween step) && {
    mSteps.push_back(std::move(step));
    return std::move(*this);
}

void Tween::Append(Tween step) & {
    mSteps.push_back(std::move(step));
}

Handle<Tween::Run> Tween::Play() && {
    return Runs().emplace_back(std::make_unique<Run>(std::move(*this))).get();
}

std::optional<float> Tween::Advance(float seconds, const bool& isStopped) {
    if (!mTarget) return seconds;

    const float waiting = std::min(seconds, mDelay - mWaited);
    mWaited += waiting;
    if (mWaited < mDelay - Time::TOLERANCE) return std::nullopt;
    seconds -= waiting;

    for (;;) {
        const std::optional<float> left = AdvancePass(seconds, isStopped);
        if (mOnUpdate && !isStopped) mOnUpdate();
        if (!left || isStopped) return std::nullopt;

        const bool tookNoTime = *left == seconds;
        seconds = *left;
        if (++mPass >= mLoops && mLoops != FOREVER) break;
        mElapsed = 0;
        mStep = 0;
        for (Tween& step : mSteps) step.Rewind();
        if (mLoops == FOREVER && tookNoTime) return std::nullopt;
    }
    if (mOnComplete) mOnComplete();
    return seconds;
}

std::optional<float> Tween::AdvancePass(float seconds, const bool& isStopped) {
    if (!mSteps.empty()) {
        for (; mStep < mSteps.size() && !isStopped; ++mStep) {
            const std::optional<float> left = mSteps[mStep].Advance(seconds, isStopped);
            if (!left) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

    if (mBegin && !mApply) mApply = mBegin();
    const float left = seconds - (mSeconds - mElapsed);
    const bool hasEnded = left >= -Time::TOLERANCE;
    mElapsed += seconds;
    const float share = hasEnded ? 1 : mElapsed / mSeconds;
    const bool isWayBack = mLoopMode == LoopMode::ThereAndBack && mPass % 2 == 1;
    if (mApply) mApply(Eased(mEase, isWayBack ? 1 - share : share));
    return hasEnded ? std::optional(std::max(left, 0.0f)) : std::nullopt;
}

void Tween::Rewind() {
    mWaited = mElapsed = 0;
    mPass = 0;
    mStep = 0;
    for (Tween& step : mSteps) step.Rewind();
}

void Tween::Run::Stop(bool complete) {
    if (std::exchange(mIsOver, true)) return;
    // A tween that is stopped from one of its own callbacks is in the middle of a step, and cannot be run to its end.
    if (complete && !mIsAdvancing && mTween.mLoops != FOREVER) mTween.Advance(ALL_THE_TIME, false);
}

void Tween::StopAll(const Entity& target, bool complete) {
    // What the completion callbacks start is left alone.
    for (std::size_t i = 0, count = Runs().size(); i < count; ++i) {
        if (Runs()[i]->mTween.mTarget == &target) Runs()[i]->Stop(complete);
    }
}

void Tween::AdvanceAll() {
    for (std::size_t i = 0, count = Runs().size(); i < count; ++i) {
        Run& run = *Runs()[i];
        const float seconds = run.mTween.mIsUnscaled ? Time::FIXED_STEP : Time::Delta();
        if (!run.mTween.mTarget) run.mIsOver = true;
        if (run.mIsOver || seconds == 0) continue;

        bool goesOn = false;
        run.mIsAdvancing = true;
        Guarded(typeid(*run.mTween.mTarget.Get()), [&] { goesOn = !run.mTween.Advance(seconds, run.mIsOver); });
        run.mIsAdvancing = false;
        run.mIsOver |= !goesOn;
    }
    std::erase_if(Runs(), [](const auto& run) { return run->mIsOver; });
}

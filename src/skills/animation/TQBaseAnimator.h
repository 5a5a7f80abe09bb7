#pragma once

#include <string>
#include <string_view>

#include "platform/Scene.h"

namespace Tessaro::Anim {

/// The values of an animation event's definition.
struct AnimEventArgs {
    int Int = 0;
    float Float = 0;
    std::string_view String;
};

/// What fighters and skills know of whatever animates them. By itself it plays nothing.
class TQBaseAnimator : public Behaviour {
public:
    /// For every event key, with the event's name.
    Event<const std::string&, const AnimEventArgs&> onAnimTriggerEvent;
    /// Whenever an animation completes, with its name.
    Event<const std::string&> onAnimCompleteCallback;

    /// 0 at the start of the current animation and 1 at its end. A loop starts over; a one-shot goes on past 1.
    virtual float normalizedTime() const { return 0; }
    /// Whether playback is enabled.
    virtual bool status() const { return mStatus; }
    virtual void SetStatus(bool enabled) { mStatus = enabled; }
    virtual float playSpeed() const { return mPlaySpeed; }
    virtual void SetPlaySpeed(float speed) { mPlaySpeed = speed; }

    virtual void Play(std::string_view /*name*/, bool /*loop*/, bool /*force*/) {}
    /// `hash` is the `AnimationHash` of the name.
    virtual void Play(int /*hash*/, bool /*loop*/, bool /*force*/) {}

private:
    bool mStatus = false;
    float mPlaySpeed = 0;
};

}  // namespace Tessaro::Anim

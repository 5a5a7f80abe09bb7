/*
 * Drives a SkeletonAnimation through the interface that fighters and skills use. OnWake finds the
 * skeleton and indexes its animations by hash, which playing by hash depends on; OnStart passes
 * the skeleton's events on to the base class's subscribers.
 */
#include "skills/animation/TQSpineAnimator.h"

#include <ranges>

#include <fmt/format.h>

namespace Tessaro::Anim {

REGISTER_COMPONENT(TQSpineAnimator)

void TQSpineAnimator::SetupAttachments(SceneObject& object, std::span<const std::string> configs) {
    const Handle<SkeletonAnimation> skeleton = object.Get<SkeletonAnimation>();
    if (!skeleton || !skeleton->Skeleton) return;
    skeleton->Posed().ClearAttachments();
    for (const std::string& config : configs) {
        std::vector<std::string_view> parts;
        for (const auto part : std::views::split(config, '/')) parts.emplace_back(part.begin(), part.end());
        // The first part is ignored: "any/hand/sword" puts the attachment sword into the slot
        // hand.
        if (parts.size() >= 3) skeleton->Posed().SetAttachment(parts[1], parts[2]);
    }
}

void TQSpineAnimator::OnWake() {
    mAnimator = Object().Get<SkeletonAnimation>();
    for (const AnimationData& animation : mAnimator->Data().Animations) {
        // The map holds views, not copies, so the names must stay in place for as long as the
        // animator is used.
        sHashToName[AnimationHash(animation.Name)] = animation.Name;
    }
}

void TQSpineAnimator::OnStart() {
    mAnimator->EventPassed.Subscribe(this, [this](const EventData& event) {
        onAnimTriggerEvent.Raise(event.Name, {event.Int, event.Float, event.String});
    });
    mAnimator->Completed.Subscribe(
        this, [this](const AnimationData& animation) { onAnimCompleteCallback.Raise(animation.Name); });
}

float TQSpineAnimator::normalizedTime() const {
    const TrackEntry* entry = mAnimator->Current();
    const float length = entry ? entry->Animation->Duration() : 0;
    // Covers both no current animation and one without length, which would otherwise divide by
    // zero.
    if (length == 0) return 0;
    // Five seconds into a two-second animation, a loop gives 0.5 and a one-shot 2.5.
    return (entry->Loop ? std::fmod(entry->Time, length) : entry->Time) / length;
}

void TQSpineAnimator::SetStatus(bool enabled) {
    isDisable = !enabled;
    // Applies the remembered speed again. After a speed of 1.5, disabling sets the time scale to 0
    // while playSpeed still gives 1.5, and enabling brings 1.5 back.
    SetPlaySpeed(_playSpeed);
}

void TQSpineAnimator::SetPlaySpeed(float speed) {
    _playSpeed = speed;
    mAnimator->TimeScale = isDisable ? 0 : speed;
}

void TQSpineAnimator::Play(std::string_view name, bool loop, bool /*force*/) {
    const TrackEntry* entry = mAnimator->Current();
    // A one-shot that is still the current entry is not restarted either, even when it has run
    // past its end.
    if (entry && entry->Loop == loop && entry->Animation->Name == name) return;
    mAnimator->SetAnimation(name, loop);
}

void TQSpineAnimator::Play(int hash, bool loop, bool force) {
    const auto name = sHashToName.find(hash);
    if (name == sHashToName.end()) throw SkeletonError(fmt::format("no animation has the hash {}", hash));
    Play(name->second, loop, force);
}

}  // namespace Tessaro::Anim

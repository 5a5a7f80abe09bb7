/*
 * Builds the skeleton for a power level, plays animations on it and turns the body towards the
 * opponent. ChangeAnimationController replaces the whole skeleton and gathers again what depends
 * on it: the inner animators and the hit points that set the reach of blows. Playback goes to the
 * main and inner animators together, unless a custom animation holds them. Facing is a mirrored
 * scale on the body, not on the skeleton, so it survives a change of skeleton.
 */
#include "fighters/BaseCharacter.h"
#include "fighters/CheckAtkCollider.h"
#include "fighters/FighterPhysicController.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/ExtensionMethods.h"
#include "platform/Skeleton.h"
#include "skills/animation/TQSpineAnimator.h"
#include "skills/effects/ChargeColorControl.h"
#include "skills/effects/GhostEffect.h"

// A fighter's skeleton, and the way that it faces.

using Tessaro::Anim::TQSpineAnimator;

void BaseCharacter::ChangeAnimationController(const std::string& path) {
    // There is no holder yet when the first level is loaded.
    if (mAnimatorHolder) mAnimatorHolder->SetActive(false);
    Destroy(mAnimatorHolder);
    mAnimatorHolder = SceneObject::Create("AnimatorHolder", bodyTrans);
    mAnimatorHolder->SetLocalPosition(GlobalInfo::CharacterOffset);

    const CharacterInfo& level = currentPowerData();
    SceneObject& skeleton = *Prefab(path).Instantiate(mAnimatorHolder);
    skeleton.SetLocalPosition({});
    skeleton.SetLocalScale(GlobalInfo::CharacterScale);
    animator = skeleton.Add<TQSpineAnimator>();
    // Needed for each new skeleton, since the subscription belongs to the animator just created.
    animator->onAnimTriggerEvent.Subscribe(this, &BaseCharacter::OnAnimationEvent);
    TQSpineAnimator::SetupAttachments(skeleton, level.attachmentConfigs);
    skeleton.Add<RedirectHitDataIndex>()->Init([this](HitDataIndexName key) { SetHitDataIndex(key); });

    animatorEffects.clear();
    for (const Handle<SkeletonAnimation>& inner : skeleton.GetAllInChildren<SkeletonAnimation>()) {
        SceneObject& object = inner->Object();
        // The search also returns the main skeleton, which already has its animator.
        if (&object == &skeleton) continue;
        animatorEffects.push_back(object.Add<TQSpineAnimator>());
        if (object.Name.find("skin") != std::string::npos) {
            TQSpineAnimator::SetupAttachments(object, level.attachmentConfigs);
        }
    }

    // The old points belonged to the replaced skeleton. SetHitDataIndex measures reach from this
    // list, and weapon points join it only at levels with isWeaponts.
    mHitObjectList.clear();
    skeleton.ForEachInTree([&](SceneObject& object) {
        if (object.Name == "GameHitPoint" || (level.isWeaponts && object.Name == "GameWeapontHitPoint")) {
            mHitObjectList.push_back(&object);
        }
    });

    SceneObjectExtensions::SetLayerRecursively(*mAnimatorHolder, GlobalInfo::IgnoreRaycastMask);
    ghostEffect->SkeletonObject = &skeleton;
    ChargeColorControl::SetAllBelow(skeleton, level.kiColor, level.kiColor2);
}

// One amount for all drawables keeps their order among themselves. It applies to the present
// skeleton only; a later one starts with its own values.
void BaseCharacter::LowerSortingOrder(int amount) {
    for (const Handle<Drawable>& drawable : animator->Object().GetAllInChildren<Drawable>(Inactive::Include)) {
        drawable->SortingOrder -= amount;
    }
}

template <class Name>
void BaseCharacter::PlayOnAllAnimators(Name name, bool loop, bool force) {
    animator->Play(name, loop, force);
    for (const auto& effect : animatorEffects) effect->Play(name, loop, force);
}

void BaseCharacter::PlayAnimation(int nameHash, bool loop, bool force) {
    // Frees the skeleton for the death animation. The test uses _hp because OnDead enters
    // deadState before it sets _isDead.
    if (_hp <= 0) StopCustomAnim();
    if (!mCustomAnimFlow) PlayOnAllAnimators(nameHash, loop, force);
}

void BaseCharacter::PlayAnimation(std::string_view name, bool loop, bool force) {
    if (_hp <= 0) StopCustomAnim();
    if (!mCustomAnimFlow) PlayOnAllAnimators(name, loop, force);
}

void BaseCharacter::PlayCustomAnimation(int nameHash, bool loop, bool force) {
    // Plays directly, so one custom animation can replace another while the hold is on.
    mCustomAnimFlow = true;
    PlayOnAllAnimators(nameHash, loop, force);
}

void BaseCharacter::PlayCustomAnimation(std::string_view name, bool loop, bool force) {
    mCustomAnimFlow = true;
    PlayOnAllAnimators(name, loop, force);
}

void BaseCharacter::SetAnimatorStatus(bool enabled) {
    animator->SetStatus(enabled);
    for (const auto& effect : animatorEffects) effect->SetStatus(enabled);
}

void BaseCharacter::SetAnimatorsPlaying(bool playing) {
    animator->SetPlaySpeed(playing ? 1 : 0);
    for (const auto& effect : animatorEffects) effect->SetPlaySpeed(playing ? 1 : 0);
    SetAnimatorStatus(playing);
}

float BaseCharacter::AnimatorNormalizedTime() const {
    return animator->normalizedTime();
}

void BaseCharacter::Face(bool right) {
    bodyTrans->SetLocalScale({right ? 1 : -1, 1, 1});
    // Resets the body's right axis, leaving the mirrored scale alone to express the facing.
    StopFacingEnemy();
}

void BaseCharacter::UpdateFacingEnemy() {
    if (!physicHandler->IsGrounded) return;
    // When both stand at one x the direction is 0, which counts as facing left.
    isFacingRight = GetOpDirection().x > 0;
    Face(isFacingRight);
}

void BaseCharacter::ForceFacingEnemy() {
    Face(GetOpDirection().x > 0);
}

void BaseCharacter::StopFacingEnemy() {
    bodyTrans->SetRight({1, 0});
}

Vec2 BaseCharacter::GetAtkDirection() const {
    // Follows isFacingRight and not the scale, so a turn by ForceFacingEnemy does not redirect
    // attacks.
    return Vec2(Object().Right()) * (isFacingRight ? 1.0f : -1.0f);
}

Vec2 BaseCharacter::GetOpDirection() const {
    // From x = 5 towards an opponent at x = 2 this gives -1, whatever the distance.
    return {glm::sign(Opponent().Position().x - Position().x), 0};
}

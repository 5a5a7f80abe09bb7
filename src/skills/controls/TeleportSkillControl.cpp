/*
 * Works through a list of strike phases, driven by the ends of animations. StartPhase either puts
 * the owner at its place by the opponent at once or has it vanish first. OnAnimComplete then lets
 * a vanished owner appear, or, when the strike's own animation is done, raises mPhaseIndex and
 * starts the next phase. Once the index has passed the last phase, nothing more is started.
 */
#include "skills/controls/TeleportSkillControl.h"

#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"
#include "foundation/audio/AudioHandle.h"
#include "platform/Skeleton.h"
#include "skills/animation/TQBaseAnimator.h"

REGISTER_COMPONENT(TeleportSkillControl)

void TeleportSkillControl::StartSkill(BaseCharacter& caster) {
    constexpr float HURRIED = 1.2f;
    BaseSkill::StartSkill(caster);
    if (isBulletHit) {
        SetSkeletonSpeed(HURRIED);
        owner->animator->Object().Get<SkeletonAnimation>()->SetAnimation(PrepareAnim, false);
    }
    SetOwnerTouchable(false);
    StartPhase();
    ListenToAnimations();
}

void TeleportSkillControl::OnDisable() {
    // The speed belongs to the owner's skeleton and would outlast the skill if it were not put
    // back here.
    if (owner) SetSkeletonSpeed(1);
    SkillControl::OnDisable();
}

void TeleportSkillControl::SetSkeletonSpeed(float speed) const {
    // A winner stays frozen.
    if (owner->animator->status()) owner->animator->Object().Get<SkeletonAnimation>()->TimeScale = speed;
}

void TeleportSkillControl::StartPhase() {
    if (mPhaseIndex >= TeleportPhases.size()) return;
    const TeleportSkillPhase& phase = TeleportPhases[mPhaseIndex];
    if (!phase.NeedTeleportIn) {
        Appear(phase);
        StartRoutine(SequencePlaySound());
    } else if (isMightGuy && !isPain) {
        owner->PlayAnimation(PrepareAnim);
    } else {
        owner->PlayAnimation(isPain ? AnimationIndex::TELEPORT_PAIN : AnimationIndex::TELEPORT_HIDE);
    }
    if (phase.DamageObject.prefab) {
        // The timer keeps a reference into TeleportPhases, so the list must not grow or shrink
        // while one is pending.
        After(phase.DamageObject.timeCreate, [this, &phase] { SpawnProjectile(phase.DamageObject); });
    }
}

void TeleportSkillControl::Appear(const TeleportSkillPhase& phase) const {
    owner->physicHandler->Teleport(PointByOpponent(phase.TargetPosition));
    // Or the next blow would go into thin air behind the opponent.
    owner->ForceFacingEnemy();
    owner->PlayAnimation(phase.SkillAnimation);
}

void TeleportSkillControl::OnAnimComplete(const std::string& name) {
    // The name is tested before the exchange, so other animations do not use up the flag, and a
    // repeat of PrepareAnim spawns no second hit.
    if (isBulletHit && name == PrepareAnim && std::exchange(isSpawnOneHit, false)) {
        bulletHit.Instantiate(&Opponent().Object());
    }
    // Animations may still end after the last phase, when the index equals the size and would read
    // past the list.
    if (mPhaseIndex >= TeleportPhases.size()) return;

    const TeleportSkillPhase& phase = TeleportPhases[mPhaseIndex];
    if (HashName(name) == AnimationIndex::TELEPORT_HIDE || HashName(name) == AnimationIndex::TELEPORT_PAIN) {
        if (phase.HitWhenTeleport) HitOnTheWay(PointByOpponent(phase.TargetPosition));
        // Asked after the hits on the way, so that an owner whose skill no longer runs is not
        // moved.
        if (IsRunning()) Appear(phase);
    } else if (name == phase.SkillAnimation) {
        ++mPhaseIndex;
        StartPhase();
    }
}

void TeleportSkillControl::HitOnTheWay(Vec2 destination) const {
    // By its shape: the collider itself is off, and so has no bounds.
    const Vec2 from = owner->bodyCollider->Bounds().Centre();
    // The box spans the gap sideways and is as tall as the owner's collider. From x = 2 to x = 8
    // it is 6 wide and centred on 5.
    const Vec2 size(std::abs(destination.x - from.x), owner->physicHandler->PhysicCollider()->Size.y);
    for (const Contact& contact : TouchingBox((from + destination) / 2.0f, size, owner->Object().Angle())) {
        Strike(contact, hitNormal);
    }
}

// The waits add up: with 0.5, 1 and 0.3 the loop sound starts at 0.5 seconds, stops at 1.5, and
// the final one plays at 1.8.
Routine TeleportSkillControl::SequencePlaySound() {
    const Handle<AudioHandle> audio = owner->audioHandle;
    audio->PlaySound(SoundIndex::HIT_START_SKILL);
    co_await WaitForSeconds(timeToStartSound);
    audio->StopSound(SoundIndex::HIT_START_SKILL);
    audio->PlaySound(SoundIndex::HIT_SKILL);
    co_await WaitForSeconds(timeToLoopSound);
    audio->StopSound(SoundIndex::HIT_SKILL);
    co_await WaitForSeconds(timeToEndSound);
    audio->PlaySound(SoundIndex::HIT_SKILL_FINAL);
}

/*
 * Drives two moves from a playlist, in which the index of a step decides what happens besides its
 * animation. CRUpdateSkill waits out the delay, calls OnAnimBegin, plays the animation, waits out
 * the play time and calls OnAnimComplete. The subclasses use these two hooks to shield the owner,
 * teleport it and strike. The second move also holds a victim, an aura and a glow, which OnDisable
 * takes back if the move is cut short.
 */
#include "skills/controls/PlaylistControls.h"

#include "battle/BattleCamera.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"
#include "foundation/audio/AudioHandle.h"
#include "platform/Render.h"
#include "skills/animation/TQBaseAnimator.h"
#include "skills/effects/FighterEffectSpam.h"
#include "skills/projectiles/Explosions.h"

REGISTER_COMPONENT(TimeBreakControl)
REGISTER_COMPONENT(UltraInstictControl)

namespace {

// These are positions in AnimPlayList: adding or removing an entry there shifts the meaning of the
// steps after it.
enum TimeBreakStep { FIRST_VANISH, FLURRY, SECOND_VANISH, FINISHER };
enum InstinctStep { FOCUS, VANISH, PASS, TURN };

}  // namespace

void PlaylistControl::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    StartRoutine(CRUpdateSkill());
}

Routine PlaylistControl::CRUpdateSkill() {
    // A step that wins the round takes the control away, and the rest must not run on to the next wait.
    for (int i = 0; i < std::ssize(AnimPlayList) && IsRunning(); ++i) {
        // This reference is used across the waits, so the playlist must not be changed while the
        // routine runs.
        const SequenceAnimData& step = AnimPlayList[i];
        if (step.DelayTime > 0) co_await WaitForSeconds(step.DelayTime);
        OnAnimBegin(i);
        if (step.AnimName.size() > 1) owner->PlayAnimation(step.AnimName);
        // Without a play time, the step completes in the same frame in which it began.
        if (step.PlayTime > 0) co_await WaitForSeconds(step.PlayTime);
        OnAnimComplete(i);
    }
}

void PlaylistControl::AppearBeside(float distance) const {
    const Vec3 victim = Opponent().Position();
    // With the camera at x 0 and the victim at 40, a distance of 10 puts the owner at 30, and -10
    // puts it at 50. PlaceByOpponent may still swap the side near the arena's end. The victim's
    // height cancels out, so the owner keeps its own.
    const float inwards = BattleCamera::I().Object().Position().x > victim.x ? 1 : -1;
    owner->Object().SetPosition(PlaceByOpponent({inwards * distance, owner->Position().y - victim.y, 0}));
}

void PlaylistControl::Pin(const Prefab& area, BaseCharacter& victim, Vec3 point) const {
    Launch(area, point).As<DelayMultiHitSkill>()->FollowHitTarget(victim.Object());
}

void TimeBreakControl::OnAnimBegin(int step) {
    if (step == FIRST_VANISH || step == SECOND_VANISH) SetOwnerTouchable(false);
}

void TimeBreakControl::OnAnimComplete(int step) {
    if (step == FIRST_VANISH || step == SECOND_VANISH) {
        TeleportToEnemy();
    } else if (step == FLURRY) {
        const Handle<BaseCharacter> victim = StrikeAhead(hitNormal);
        // The flurry is pinned to a victim that the blow has put into a hit state. Otherwise the
        // move goes on without it.
        if (victim && IsHitState(victim->stateID())) Pin(NormalHitEffect, *victim, victim->Position());
        SetOwnerTouchable(true);
    } else if (step == FINISHER) {
        // Comes before the early return, so that a miss also ends the protection begun at the
        // second vanish.
        SetOwnerTouchable(true);
        if (!StrikeAhead(hitData) || !HardHitEffect.prefab) return;
        const Vec3 point = owner->CalculatorSpawnPosition(HardHitEffect.offset);
        owner->effectSpam->SpawnPrefabAt(HardHitEffect.prefab, point)->SetRight(owner->GetOpDirection());
    }
}

void TimeBreakControl::TeleportToEnemy() const {
    AppearBeside(EnemyOffset);
    owner->UpdateFacingEnemy();
}

Handle<BaseCharacter> TimeBreakControl::StrikeAhead(const HitData* record) const {
    constexpr float REACH = 15, DEPTH = 2;
    const Vec2 direction = owner->GetOpDirection();
    // The owner appears EnemyOffset away, so the ray reaches 15 past that distance: an offset of
    // 20 gives a ray of 35. What it finds may belong to no fighter, which leaves the victim null.
    const auto hit = Physics::RayCast(owner->Position(), direction, EnemyOffset + REACH, owner->opMask);
    const Handle<BaseCharacter> victim = hit ? Contact::Of(*hit).Victim : nullptr;
    // The hit is placed 2 units beyond the point where the ray entered.
    if (victim) Hit(*victim, record, Vec3(hit->Point + direction * DEPTH, 0));
    return victim;
}

void UltraInstictControl::StartSkill(BaseCharacter& caster) {
    for (const auto& sprite : caster.animator->Object().GetAllInChildren<SpriteRenderer>()) {
        if (sprite->Object().Name.ends_with("white tex")) mUltraWhiteEffects.push_back(sprite);
    }
    PlaylistControl::StartSkill(caster);
    const CharacterInfo& level = caster.currentPowerData();
    const auto aura =
        caster.effectSpam->ShowAura(true, caster.physicHandler->IsGrounded, level.kiColor, level.kiColor2);
    if (aura) aura->SetParent(&caster.Object());
}

void UltraInstictControl::OnAnimBegin(int step) {
    if (step == VANISH) {
        SetOwnerTouchable(false);
    } else if (step == PASS) {
        // The negative distance puts the owner on the victim's outer side, away from the middle of
        // the screen.
        TeleportPassEnemy();
        mHitCharacter = &Opponent();
        if (!mHitCharacter->isDead()) mHitCharacter->PlayCustomAnimation(CustomHurtAnimation);
        Pin(HitEffect, *mHitCharacter, Vec3(mHitCharacter->bodyCollider->Bounds().Centre(), 0));
    } else if (step == TURN) {
        owner->ForceFacingEnemy();
    }
}

void UltraInstictControl::OnAnimComplete(int step) {
    if (step == PASS) SetOwnerTouchable(true);
    if (step != TURN) return;
    ReleaseVictim();
    owner->audioHandle->PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    mKameSkill = SpawnProjectile(KameSkillData);
    // Kept whatever isAutoDestroy says, so that the beam is despawned with the move.
    Keep(&mKameSkill->Object());
}

void UltraInstictControl::OwnerPushSpeed(float speed) {
    // Pushes that come before the beam exists have no effect.
    if (mKameSkill) mKameSkill->OwnerPushSpeed(speed);
}

void UltraInstictControl::OnLateFrame() {
    if (!IsStarted()) return;
    mUltraWhiteEffectTime += Time::Delta();
    // With the default of 0.5 seconds, the alpha is 0.4 after 0.2 seconds and stays at 1 from 0.5
    // on.
    SetGlow(Clamp01(mUltraWhiteEffectTime / WhiteEffectTime));
}

void UltraInstictControl::OnDisable() {
    // The aura is shown by StartSkill, so it is hidden here only if the skill has an owner and was
    // started.
    if (owner && IsStarted()) owner->effectSpam->ShowAura(false);
    ReleaseVictim();
    SetGlow(0);
    SkillControl::OnDisable();
}

void UltraInstictControl::ReleaseVictim() {
    // Clearing the handle in the same step makes a second call harmless: the last step releases
    // the victim, and OnDisable calls this again.
    if (const auto victim = std::exchange(mHitCharacter, nullptr)) victim->StopCustomAnim();
}

void UltraInstictControl::SetGlow(float alpha) const {
    for (const auto& sprite : mUltraWhiteEffects) {
        if (sprite) sprite->Tint = Color::White().WithAlpha(alpha);
    }
}

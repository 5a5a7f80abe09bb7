/*
 * Projectiles here move a step each frame and test what they touch, then strike, cancel or launch
 * something and remove themselves. Those built on BlastSkill test before they move, and other
 * skills can cancel them through GetDestroy. The star, the diver and the ghost fix their direction
 * once in StartSkill and move before they test. KillSelf stays in place and widens its test circle
 * instead, and it only reports its end.
 */
#include "skills/projectiles/Blasts.h"

#include "fighters/BaseCharacter.h"
#include "skills/effects/FighterEffectSpam.h"

REGISTER_COMPONENT(KiBlast)
REGISTER_COMPONENT(UltimateKiBlast)
REGISTER_COMPONENT(StarDustSkill)
REGISTER_COMPONENT(UltimateKiBlastOnGround)
REGISTER_COMPONENT(KillSelf)
REGISTER_COMPONENT(GhostSkill)
REGISTER_COMPONENT(SpawnRandomBullet)

void BlastSkill::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    Object().DestroyAfter(lifeTime);
}

void BlastSkill::GetDestroy() {
    FighterEffectSpam::DespawnPrefab(&Object());
}

void BlastSkill::Step() {
    CheckHit();
    Advance(Object().Right(), moveSpeed);
}

void BlastSkill::BurstOn(const Contact& contact, const HitData* record, Tremor tremor) {
    if (contact.Victim) Hit(*contact.Victim, record, Position(), tremor);
    ShowHitEffect(record, contact.Point());
    GetDestroy();
}

void KiBlast::CheckHit() {
    // The ray is as long as the step that Advance takes next, so a fast bullet cannot jump over a
    // thin target. At speed 500 and 0.02 seconds it is 10 units.
    const Contacts ahead =
        Sort(Physics::RayCastAll(Position(), Object().Right(), moveSpeed * Time::Delta(), targetMask));
    if (ahead.empty()) return;
    if (ahead.front().What != Contact::Blast) {
        return BurstOn(ahead.front(), owner->GetHitData(HitDataIndexName::NORMAL_MOVE), NO_TREMOR);
    }
    // Two blasts that meet remove each other, without a hit or an effect.
    ahead.front().Skill->GetDestroy();
    GetDestroy();
}

void UltimateKiBlast::CheckHit() {
    for (const Contact& contact : Touching()) {
        if (isKiBlast && contact.What == Contact::Blast) {
            contact.Skill->GetDestroy();
            return GetDestroy();
        }
        // The loop goes on after a burst, so fighters touched in the same frame are each hit,
        // whereas cancelling a blast leaves it at once.
        BurstOn(contact, useHitHard ? hitData : hitNormal, TremorOf(useHitHard));
    }
}

void StarDustSkill::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    moveDirection = AimAtOpponent(targetOffset, DirectionOPP);
    Object().DestroyAfter(DestroyTime);
}

void StarDustSkill::Step() {
    constexpr float GROUND = 5, LIFE_OFF_SCREEN = 5;
    Advance(moveDirection, moveSpeed);
    // The ground comes before the hit test, so a star that has landed strikes with an empty
    // contact and still launches its HitSkill.
    if (Object().Get<Collider>()->Bounds().Min.y <= GROUND) return HitObject({});
    if (IsOffScreen()) Object().DestroyAfter(LIFE_OFF_SCREEN);
    CheckHit();
}

void StarDustSkill::CheckHit() {
    const auto beam = Resolve(Touching(), [this](const Contact& contact) {
        if (std::exchange(isOneHit, false) && contact.Victim) HitObject(contact);
    });
    // A star that meets a beam gives way: it shows the effect but launches no HitSkill.
    if (!beam) return;
    ShowHitEffect(hitData, beam->Point());
    Object().Destroy();
}

void StarDustSkill::HitObject(const Contact& contact) {
    Strike(contact, hitNormal);
    Launch(HitSkill, Position());
    Object().Destroy();
}

void UltimateKiBlastOnGround::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    const Vec3 victim = Opponent().Position();
    const Vec3 target{victim.x + Random::Float(-randomRange, randomRange), Random::Float(0, 1), victim.z};
    moveDirection = Normalized(target - Position());
    Object().SetRight(moveDirection);
}

void UltimateKiBlastOnGround::Step() {
    Advance(moveDirection, moveSpeed);
    if (Position().y > 0) return;
    // The last step can end below the ground, so the area is put at height 0 instead of at the
    // bullet's own height.
    Launch(HitPrefab, {Position().x, 0, Position().z});
    Object().Destroy();
}

void KillSelf::Step() {
    // Without its big hit the burst waits, and leaves the end of the move to its state.
    if (!hitData) return;
    // The growth runs on after the big hit, and the end is reported only once it passes 1. A
    // targetTime of 2 adds 0.01 in a frame of 0.02 seconds.
    colliderTime += Time::Delta() / targetTime;
    if (!isEndSkill) CheckHit();
    if (colliderTime > 1) ReportEnd();
}

void KillSelf::CheckHit() {
    constexpr int SMALL_HITS = 2;
    const CircleCollider& circle = *Object().Get<CircleCollider>();
    // Only the tested circle grows. The collider keeps its radius, which is the start of the
    // interpolation in every frame. From 5 to 20, half the time gives 12.5.
    const float radius = Lerp(circle.Radius, targetRadius, colliderTime);
    Resolve(TouchingCircle(circle.Bounds().Centre(), radius), [&](const Contact& contact) {
        if (!contact.Victim) return;
        if (mGrind.IsSpent(contact.Victim.Get(), SMALL_HITS)) {
            isEndSkill = true;
            Strike(contact, hitData, BIG_TREMOR);
        } else if (mGrind.TakeSmallHit(contact.Victim.Get(), SMALL_HITS)) {
            Strike(contact, hitNormal, SMALL_TREMOR);
        }
    });
}

void GhostSkill::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    moveDirection = AimAtOpponent(targetOffset);
}

void GhostSkill::Step() {
    Advance(moveDirection, moveSpeed);
    // A ghost that misses must also report the end of the move, so leaving the screen ends it the
    // same way as a hit.
    if (IsOffScreen()) return ForceEndSKill();
    const auto beam = Resolve(Touching(), [this](const Contact& contact) {
        Strike(contact, hitData, BIG_TREMOR);
        if (contact.Victim) ForceEndSKill();
    });
    if (!beam) return;
    ShowHitEffect(hitData, beam->Point());
    Object().Destroy();
}

void GhostSkill::ForceEndSKill() {
    ReportEnd();
    Object().Destroy();
}

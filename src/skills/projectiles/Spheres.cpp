/*
 * Moves energy spheres and turns their contacts into small and big hits. In a step `Fly` advances
 * the sphere and then calls `CheckHit`, whose `isGrinding` sets the speed of the next step.
 * Subclasses supply the direction and the tuning, and a `ForceEndSKill` that must set `isEndSkill`
 * to stop further hits.
 */
#include "skills/projectiles/Spheres.h"

#include "fighters/BaseCharacter.h"

REGISTER_COMPONENT(Genki)
REGISTER_COMPONENT(GenkiSimple)
REGISTER_COMPONENT(TenTenGenki)

void SphereSkill::Fly(Vec3 direction, const Tuning& tuning) {
    Advance(direction, isGrinding ? moveSpeed / tuning.SlowDown : moveSpeed);
    if (IsHitState(owner->stateID()) || IsOffScreen()) {
        // After a big hit the move has already ended, so the sphere that flies on is destroyed
        // here without a second end.
        if (!isEndSkill) ForceEndSKill();
        Object().Destroy();
    }
    if (!isEndSkill) CheckHit(tuning);
}

void SphereSkill::CheckHit(const Tuning& tuning) {
    isGrinding = false;
    Resolve(Touching(), [&](const Contact& contact) {
        lastHitCharacter = contact.Victim;
        isGrinding = contact.Victim && !mGrind.IsSpent(contact.Victim.Get(), tuning.SmallHits);
        if (isGrinding) {
            const bool isDue = mGrind.TakeSmallHit(contact.Victim.Get(), tuning.SmallHits, tuning.Interval);
            if (isDue) Strike(contact, hitNormal, tuning.Small);
        } else if (contact.Victim) {
            Strike(contact, hitData, tuning.Big);
            ForceEndSKill();
        }
    });
}

void Genki::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    moveDirection = AimAtOpponent(targetOffset, DirectionOPP);
}

void Genki::Step() {
    Fly(moveDirection,
        {MaxNormalHit, IntervalHit, static_cast<float>(SpeedDivWhenHit), TremorOf(false), TremorOf(true)});
}

void Genki::ForceEndSKill() {
    isEndSkill = true;
    if (owner->stateID() == StateID::UltimateSkillStateID) ReportEnd();
}

void GenkiSimple::ForceEndSKill() {
    isEndSkill = true;
    ReportEnd();
}

void TenTenGenki::OnEnable() {
    Genki::OnEnable();
    if (HitEffect) HitEffect->SetActive(false);
}

void TenTenGenki::Step() {
    Genki::Step();
    if (!HitEffect) return;
    // Aimed once, just before it is shown; while it stays active the direction is kept.
    if (isGrinding && !HitEffect->IsActive()) {
        HitEffect->SetRight(lastHitCharacter->Position() + targetOffset - Position());
    }
    HitEffect->SetActive(isGrinding);
}

/*
 * A catching projectile flies until it touches a fighter and then hangs on to them, while a rope
 * stretches and shrinks by its scale. The two meet in the owner's CatchAndHitSkillControl: Latch
 * sets its stand flag, and LeeRope stops changing once it reads it.
 */
#include "skills/projectiles/Rope.h"

#include "fighters/BaseCharacter.h"
#include "skills/controls/StrikeControls.h"

REGISTER_COMPONENT(LeeCatchSkill)
REGISTER_COMPONENT(LeeRope)

void LeeCatchSkill::Step() {
    if (!isMove) return;
    Advance(Object().Right() * (owner->GetOpDirection().x < 0 ? -1.0f : 1.0f), moveSpeed);
    for (const Contact& contact : Touching()) {
        if (contact.Victim) Latch(contact);
    }
}

void LeeCatchSkill::Latch(const Contact& contact) {
    // This is written into the record itself before Hit reads it, so the record stays Broken
    // afterwards.
    if (hitNormal && hitNormal->hitType == HitType::Normal) hitNormal->hitType = HitType::Broken;
    Hit(*contact.Victim, hitNormal, contact.Point(), {amplitude, duration});
    isMove = false;

    SceneObject& hurtBox = contact.Hit.Collider->Object();
    Object().SetParent(&hurtBox, Keep::Local);
    // The parent is set first, and then the world position puts the object under the hurt box at
    // height 0.
    Object().SetPosition(hurtBox.Position() * Vec3(1, 0, 1));
    if (const auto control = CatchAndHitSkillControl::Of(*owner)) control->SetIsStand(true);
}

void LeeRope::StartSkill(BaseCharacter& caster) {
    constexpr float START_SCALE = 2, LIFE = 4;
    BaseSkill::StartSkill(caster);
    Object().SetLocalScale(START_SCALE);
    Object().DestroyAfter(LIFE);
}

void LeeRope::Step() {
    const Handle<CatchAndHitSkillControl> control = CatchAndHitSkillControl::Of(*owner);
    if (!control) return;
    control->rope = this;
    if (control->GetIsStand()) return;

    const Vec3 scale = Object().LocalScale();
    // A returning rope runs the same steps with a negative speed, and its scale stops at 0. From a
    // scale of 2, a return speed of 10 takes 0.2 seconds.
    const float speed = control->GetIsLeeRopeReturn() ? -moveSpeedReturn : moveSpeedForward;
    Object().SetLocalScale({std::max(scale.x + speed * Time::Delta(), 0.0f), scale.y, scale.z});
    // Moving the centre by half the change keeps the near end in the hand.
    Advance(Object().Right(), speed / 2);
}

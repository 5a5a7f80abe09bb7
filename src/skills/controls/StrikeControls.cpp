/*
 * Runs close-combat moves through three phases, kept in currentStep. The end of the prepare
 * animation leads to the approach, where Step casts a ray each frame until it makes contact or the
 * move misses. Contact deals a first small hit and, if the victim staggers, starts the strike and
 * schedules the damage from that moment. The subclasses replace single phases: who moves, which
 * animations play, and when the owner can be touched.
 */
#include "skills/controls/StrikeControls.h"

#include "battle/BattleCamera.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"
#include "foundation/data/GlobalInfo.h"
#include "platform/Skeleton.h"
#include "skills/animation/TQBaseAnimator.h"

REGISTER_COMPONENT(DashAndHitSkillControl)
REGISTER_COMPONENT(CatchAndHitSkillControl)
REGISTER_COMPONENT(RunAndHitSkillControl)
REGISTER_COMPONENT(RunAndTeleportSkillControl)

namespace {

/// How near the edge of the screen an approach gives up.
constexpr float EDGE_MARGIN = 20;
constexpr float HOOK_LIFE_IN_HAUL = 3.5f;
constexpr float FINAL_POSE_SECONDS = 0.3f;

// Prepare adds a control here, and Of removes those that have ended when it next searches.
std::vector<Handle<CatchAndHitSkillControl>> sCatches;

}  // namespace

void StrikeControl::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    // Fixed for the whole approach: the ray, the movement and the edge test all use it.
    moveDirection = caster.GetOpDirection();
    ListenToAnimations();
    Prepare();
}

void StrikeControl::Prepare() {
    if (PrepareAnim.empty()) return BeginApproach(false);
    currentStep = Phase::Prepare;
    owner->PlayAnimation(PrepareAnim);
    // The state may have begun the same animation, and be through with it already.
    if (owner->AnimatorNormalizedTime() >= 1) OnAnimComplete(PrepareAnim);
}

void StrikeControl::OnAnimComplete(const std::string& name) {
    // The phase test lets the direct call from Prepare and a later callback for the same animation
    // both arrive, without beginning the approach twice.
    if (currentStep != Phase::Prepare || name != PrepareAnim) return;
    currentStep = Phase::Approach;
    BeginApproach(true);
}

void StrikeControl::Step() {
    if (currentStep == Phase::Approach) {
        Approach();
    } else if (currentStep == Phase::Strike && owner->AnimatorNormalizedTime() >= 1) {
        EndStrike();
    }
}

void StrikeControl::Approach() {
    if (DashTime > 0 && mTimer >= DashTime) return OnMiss();
    mTimer += Time::Delta();
    // The ray comes before the movement, so an opponent already in reach is hit without another
    // step.
    if (const auto hit = Physics::RayCast(owner->Position(), moveDirection, DetectOffset, owner->opMask)) {
        return MakeContact(Contact::Of(*hit));
    }

    CloseIn(moveDirection * DashSpeed * Time::Delta());
    const BattleCamera& camera = BattleCamera::I();
    // Distance from the camera's centre in the direction of travel, so one test serves both edges.
    // If GetRight gives 100, the approach ends beyond 80 on either side.
    const float ahead = (owner->Position().x - camera.Object().Position().x) * moveDirection.x;
    if (ahead > camera.GetRight() - EDGE_MARGIN) OnMiss();
}

void StrikeControl::CloseIn(Vec2 way) {
    owner->physicHandler->Move(way);
}

void StrikeControl::MakeContact(const Contact& contact) {
    // The ray may touch something that is not a fighter. The strike then goes on against the
    // opponent, without the first hit.
    BaseCharacter& victim = contact.Victim ? *contact.Victim : Opponent();
    if (contact.Victim && hitNormal) {
        if (BrokenAtFirst && hitNormal->hitType == HitType::Normal) hitNormal->hitType = HitType::Broken;
        Strike(contact, hitNormal);
    }
    // The first hit may have killed the victim or ended this control. That is reported as a plain
    // end, not as a miss.
    if (victim.isDead() || !IsRunning()) return ReportEnd();
    if (!IsHitState(victim.stateID())) return OnMiss();

    currentStep = Phase::Strike;
    BeginStrike();
    ScheduleDamage(DamageObject, true, &victim, contact.Point());
    for (const Projectile& entry : AdditionNormalDamageObject) ScheduleDamage(entry, false, &victim, contact.Point());
}

void StrikeControl::BeginStrike() {
    owner->PlayAnimation(SkillAnim);
}

void StrikeControl::ScheduleDamage(const Projectile& entry, bool isBig, Handle<BaseCharacter> victim, Vec3 point) {
    // The entry is captured by reference, as it is a field of this control, so the damage fields
    // must stay unchanged until the step has run.
    After(entry.timeCreate, [=, this, &entry] {
        if (entry.prefab) {
            const Handle<BaseSkill> damage = SpawnProjectile(entry);
            if (hitNormal && hitData) damage->SetHitDataIndex(hitNormal->index, hitData->index);
        } else if (victim && !victim->isDead()) {
            const HitData* record = isBig ? hitData : hitNormal;
            ShowHitEffect(record, victim->Position());
            Hit(*victim, record, point, DirectHitTremor(isBig));
            if (isBig) OnDirectBigHit();
        }
    });
}

void DashAndHitSkillControl::BeginApproach(bool isPrepared) {
    if (!isPrepared || !isEnemyMoveToPlayer) owner->PlayAnimation(DashAnim, true);
}

Handle<CatchAndHitSkillControl> CatchAndHitSkillControl::Of(const BaseCharacter& fighter) {
    // Ended controls go first, because the search below dereferences each handle that is left.
    std::erase_if(sCatches, [](const auto& control) { return !control || !control->IsRunning(); });
    const auto found = std::ranges::find_if(sCatches, [&](const auto& control) { return control->owner == &fighter; });
    return found == sCatches.end() ? nullptr : *found;
}

void CatchAndHitSkillControl::Prepare() {
    sCatches.push_back(this);
    SetOwnerTouchable(false);
    StrikeControl::Prepare();
    // Without a prepare animation the approach has already begun, and no hook is thrown.
    if (!PrepareAnim.empty()) After(timeToSpawn, [this] { DelaySpawnBullet(); });
}

void CatchAndHitSkillControl::DelaySpawnBullet() {
    currentObject = bulletObject.Instantiate(owner->bodyTrans);
    // The x of the offset follows the way this object faces: facing left, (10, 20) becomes (-10,
    // 20).
    currentObject->SetPosition(Position() + pointSpawnBullet * Vec3(Object().Right().x, 1, 1));
    currentObject->SetLocalScale(GlobalInfo::CharacterScale);
    Keep(currentObject);
    currentObject->Get<BaseSkill>()->StartSkill(*owner);
}

void CatchAndHitSkillControl::BeginApproach(bool isPrepared) {
    if (!isPrepared) return;
    owner->PlayAnimation(DashAnim, true);
    isLeeRopeReturn = true;
    isStand = false;
    if (currentObject) currentObject->DestroyAfter(HOOK_LIFE_IN_HAUL);
}

void CatchAndHitSkillControl::CloseIn(Vec2 way) {
    // The opponent is moved against the owner's direction, so the gap closes while the owner stays
    // in place.
    Opponent().physicHandler->Move(-way);
}

void CatchAndHitSkillControl::BeginStrike() {
    // Ends the protection given in Prepare, before the strike's animation begins.
    SetOwnerTouchable(true);
    Destroy(rope);
    Destroy(currentObject);
    StrikeControl::BeginStrike();
}

void RunAndHitSkillControl::Prepare() {
    // The base method is not called, so currentStep keeps its initial Approach and the run closes
    // in from the first Step.
    SetOwnerTouchable(false);
    if (!PrepareAnim.empty()) owner->PlayAnimation(PrepareAnim, true);
}

void RunAndHitSkillControl::BeginStrike() {
    owner->PlayAnimation(DashAnim);
}

void RunAndHitSkillControl::OnAnimComplete(const std::string& name) {
    // Replaces the base handler, as there is no prepare phase to leave. It links the two strike
    // animations.
    if (currentStep == Phase::Strike && name == DashAnim) owner->PlayAnimation(SkillAnim);
}

void RunAndTeleportSkillControl::BeginApproach(bool isPrepared) {
    if (!isPrepared || !isEnemyMoveToPlayer) owner->PlayAnimation(DashAnim, true);
}

float RunAndTeleportSkillControl::PlayOnce(const std::string& name) const {
    owner->PlayAnimation(name);
    // Read right after the animation is started, so that the length is that of the new one.
    return owner->animator->Object().Get<SkeletonAnimation>()->Current()->Animation->Duration();
}

void RunAndTeleportSkillControl::BeginStrike() {
    After(PlayOnce(SkillAnim), [this] { owner->physicHandler->Teleport(PointByOpponent(TargetPosition)); });
}

void RunAndTeleportSkillControl::EndStrike() {
    // Step calls this in each frame in which the animation is over, including the extra pose time,
    // so the flag lets the ending be scheduled once. A final animation of 1.2 seconds ends the
    // move after 1.5.
    if (!std::exchange(mIsFinishing, true))
        After(PlayOnce(SkillAnimFinal) + FINAL_POSE_SECONDS, [this] { ReportEnd(); });
}

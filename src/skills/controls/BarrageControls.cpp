/*
 * Runs two moves that fire projectiles by a timetable, and one that dives with a globe. The
 * timetable adds up frame time and hands each due entry to Fire, where the subclass chooses the
 * place and the moment of starting. The globe move is first driven by its move chain; CompleteMove
 * then sets attackStarted, and from there Step moves the owner, tests for hits and lands.
 */
#include "skills/controls/BarrageControls.h"

#include "fighters/BaseCharacter.h"
#include "foundation/framework/Utility.h"
#include "platform/Skeleton.h"
#include "skills/animation/TQBaseAnimator.h"
#include "skills/animation/TQSpineAutoAnim.h"
#include "skills/effects/FighterEffectSpam.h"

REGISTER_COMPONENT(ThunderSkillControl)
REGISTER_COMPONENT(ImmuteSkillControl)
REGISTER_COMPONENT(EnergyGlobeControl)

namespace {

constexpr int DIVE_AFTER_MOVE = 1;
constexpr float DIVE_TARGET_HEIGHT = 1, LANDING_HEIGHT = 5;

}  // namespace

void TimetableControl::Step() {
    currentTime += Time::Delta();
    for (std::size_t i = 0; i < BulletConfig.size(); ++i) {
        // The flags are sized on waking, so BulletConfig must not grow later. A long frame can
        // fire several entries, in list order: if the clock goes from 0.09 to 0.16, entries at 0.1
        // and 0.15 both fire.
        if (bulletSpammed[i] || BulletConfig[i].timeCreate > currentTime) continue;
        bulletSpammed[i] = true;
        Fire(BulletConfig[i]);
    }
}

void ThunderSkillControl::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    MoveOwner(MoveData);
}

void ThunderSkillControl::Fire(const Projectile& entry) {
    // The opponent's height is dropped before the offset is added: an opponent at (30, 12) and an
    // offset of (0, 5) give (30, 5).
    Create(entry, Opponent().Position() * Vec3(1, 0, 1) + entry.offset)->Get<BaseSkill>()->StartSkill(*owner);
}

void ImmuteSkillControl::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    if (CharacterAutoAnim) CharacterAutoAnim->SetAnimationPlayer(caster.animator->Object().Get<SkeletonAnimation>());
    SetOwnerTouchable(false);
}

void ImmuteSkillControl::Step() {
    TimetableControl::Step();
    owner->UpdateFacingEnemy();
    // Started projectiles leave the list before the aiming below, so they are no longer turned
    // with the owner.
    std::erase_if(mWaiting, [](const Handle<BaseSkill>& skill) { return !skill || skill->IsStarted(); });
    // Aimed as the body is turned: in the air the cast turns the body toward the opponent, while the fighter's facing
    // keeps what it was on the ground.
    const Vec2 aim = Vec2(owner->Object().Right()) * (owner->bodyTrans->LocalScale().x > 0 ? 1.0f : -1.0f);
    for (const Handle<BaseSkill>& skill : mWaiting) skill->Object().SetRight(aim);
}

void ImmuteSkillControl::Fire(const Projectile& entry) {
    if (entry.startDelay <= 0) {
        SpawnProjectile(entry);
        return;
    }
    const Handle<BaseSkill> skill = Create(entry, owner->CalculatorSpawnPosition(entry.offset))->Get<BaseSkill>();
    // The owner must be set before the wait, because the delayed step reads it from the projectile
    // to start it.
    skill->ForceOwner(*owner);
    skill->StartRoutine(Utility::CRDelayFunction(entry.startDelay, [skill] { skill->StartSkill(*skill->owner); }));
    mWaiting.push_back(skill);
}

void EnergyGlobeControl::OnWake() {
    BeginEffect->SetActive(false);
    AttackEffect->SetActive(false);
    Object().Get<Collider>()->SetEnabled(false);
}

void EnergyGlobeControl::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    // Points from the globe to the caster, so adding it to the owner's position mirrors the globe:
    // created at x 10 with the caster at 4, it gets -6 and rides at -2.
    offsetWithOwner = (caster.Position() - Position()) * Vec3(1, 1, 0);
    BeginEffect->SetActive(true);
    MoveOwner(MoveData, [this](int step) { CompleteMove(step); });
}

void EnergyGlobeControl::CompleteMove(int step) {
    if (step != DIVE_AFTER_MOVE) return;
    attackStarted = true;
    // Taken once, so the dive does not follow an opponent who moves away. From (0, 41) toward an
    // opponent at x 30 the way is (30, -40), which becomes (0.6, -0.8).
    moveDirection = Normalized(Vec3(Vec2(Opponent().Position().x, DIVE_TARGET_HEIGHT) - Vec2(owner->Position()), 0));
    BeginEffect->SetActive(false);
    AttackEffect->SetRight(moveDirection);
    AttackEffect->SetActive(true);
    Object().Get<Collider>()->SetEnabled(true);
}

void EnergyGlobeControl::Step() {
    if (attackStarted) owner->Object().Translate(moveDirection * MoveSpeed * Time::Delta());
    // Follows the owner's move of this frame, so that the globe is in its new place when its
    // contacts are tested.
    Object().SetPosition(owner->Position() + offsetWithOwner);
    if (!attackStarted) return;
    CheckHit(false);
    // The hit check may have ended the skill, and then there must be no landing.
    if (IsRunning() && owner->Position().y < LANDING_HEIGHT) Land();
}

void EnergyGlobeControl::Land() {
    // A frame can carry the owner below the landing height, so the height is set rather than kept.
    owner->Object().SetPosition(Vec2(owner->Position().x, LANDING_HEIGHT));
    CheckHit(true);
    owner->effectSpam->SpawnPrefabAt(ExplodePrefab, owner->Position() * Vec3(1, 0, 1));
    ReportEnd();
}

void EnergyGlobeControl::CheckHit(bool bigHit) {
    Resolve(Touching(), [&](const Contact& contact) {
        // The big hit also takes contacts without a fighter, while the small ones skip them and
        // are limited by SmallHitNum.
        if (bigHit) {
            Strike(contact, hitData, BIG_TREMOR);
        } else if (contact.Victim && mGrind.TakeSmallHit(contact.Victim.Get(), SmallHitNum)) {
            Strike(contact, hitNormal, SMALL_TREMOR);
        }
    });
}

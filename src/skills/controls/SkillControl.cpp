/*
 * Supplies scripted moves with their common tools: shielding the owner, delayed steps, move
 * chains, projectiles and places beside the opponent. What these leave behind is recorded in the
 * control, and OnDisable undoes it from there. A subclass that overrides OnDisable therefore has
 * to call this one.
 */
#include "skills/controls/SkillControl.h"

#include "battle/BattleManager.h"
#include "battle/MapInfo.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"
#include "foundation/framework/Utility.h"
#include "platform/Physics.h"
#include "skills/animation/TQBaseAnimator.h"
#include "skills/effects/FighterEffectSpam.h"

REGISTER_COMPONENT(AutoDisableBodyCollider)

void SkillControl::OnDisable() {
    // Despawning and stopping the chain need no owner, so they come before the test for one. The
    // list is emptied as it is handed over, so a second disabling finds nothing to despawn again.
    FighterEffectSpam::DespawnPrefabs(std::exchange(bulletList, {}));
    if (moveSeq) moveSeq->Stop();
    if (!owner) return;
    owner->animator->onAnimCompleteCallback.Unsubscribe(this);
    // Protection that this control did not give is left alone.
    if (mShieldsOwner) SetOwnerTouchable(true);
}

void SkillControl::SetOwnerTouchable(bool touchable) {
    // A blow that wins the round takes the control away in the middle of its step.
    mShieldsOwner = !touchable && IsRunning();
    owner->SetTouchable(!mShieldsOwner);
}

void SkillControl::ListenToAnimations() {
    owner->animator->onAnimCompleteCallback.Subscribe(this, &SkillControl::OnAnimComplete);
}

void SkillControl::After(float seconds, std::function<void()> step) {
    StartRoutine(Utility::CRDelayFunction(seconds, std::move(step)));
}

void SkillControl::MoveOwner(std::span<const SequenceMoveData> moves, const std::function<void(int)>& onMoved) {
    // The chain's callback uses this control and its owner, so the run is stored for OnDisable to
    // stop.
    moveSeq = PlayMoveChain(
        owner->Object(), moves, [this] { owner->physicHandler->ForceUpdateCollision(); }, onMoved);
}

Handle<SceneObject> SkillControl::Create(const Projectile& entry, Vec3 point) {
    const Handle<SceneObject> object = owner->effectSpam->SpawnPrefabAt(entry.prefab, point);
    object->SetRight(owner->GetOpDirection());
    if (!entry.isAutoDestroy) Keep(object);
    return object;
}

Handle<BaseSkill> SkillControl::SpawnProjectile(const Projectile& entry) {
    const Handle<BaseSkill> skill = Create(entry, owner->CalculatorSpawnPosition(entry.offset))->Get<BaseSkill>();
    skill->StartSkill(*owner);
    return skill;
}

Vec3 SkillControl::PointByOpponent(Vec3 offset) const {
    return PlaceByOpponent(offset * owner->GetOpDirection().x);
}

Vec3 SkillControl::PlaceByOpponent(Vec3 offset) const {
    const MapInfo& arena = *BattleManager::I().currentMap;
    const Vec3 victim = Opponent().Position();
    const float margin = MapInfo::LeftRightOffset + owner->physicHandler->PhysicCollider()->Size.x / 2;
    const float x = victim.x + offset.x;
    // In an arena from -100 to 100 with a margin of 10, a victim at 85 and an offset of 10 give
    // 95, beyond 90, so the owner goes to 75. The mirrored place is not tested again.
    if (x < arena.left + margin || x > arena.right - margin) offset.x = -offset.x;
    return victim + offset;
}

void AutoDisableBodyCollider::OnStart() {
    // Needs an owner and a running skill by now. If the control is disabled before the time is up,
    // OnDisable gives the touch back.
    SetOwnerTouchable(false);
    After(timeToEnableBodyCollider, [this] { SetOwnerTouchable(true); });
}

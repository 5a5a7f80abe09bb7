/*
 * Carries a blow from the attacker's hitbox to the victim's reaction. SetHitDataIndex sizes and
 * arms the hitbox for a key; on contact hitOpponent finds the record, informs the attacker's state
 * and passes the record to the victim's OnGetHit. There it is guarded, countered or suffered, and
 * only suffering costs health. Both sides of the exchange stop once the BattleManager reports a
 * decided battle.
 */
#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "battle/hud/BattleMenu.h"
#include "battle/tutorial/TutorialManager.h"
#include "fighters/BaseCharacter.h"
#include "fighters/states/CombatStates.h"
#include "fighters/states/HitStates.h"
#include "fighters/states/StateSupport.h"
#include "foundation/audio/AudioHandle.h"
#include "foundation/data/GlobalInfo.h"
#include "platform/Physics.h"
#include "skills/effects/FighterEffectSpam.h"

// The blows that a fighter gives and takes.

namespace {

using enum HitDataIndexName;

constexpr float REACH_BEYOND_HIT_POINT = 0.5f;
constexpr float WEAPON_HITBOX_WIDTH = 50;
constexpr float DASH_HITBOX_FACTOR = 1.4f;
/// How far into the victim a blow's effect appears.
constexpr float HIT_EFFECT_DEPTH = 10;
constexpr float CRITICAL_HIT_SECONDS = 1;

}  // namespace

// The pointer leads into the current level's own table, so changes made through it last, but after
// a power-up the same key is looked up in another table.
HitData* BaseCharacter::GetHitData(HitDataIndexName key) {
    std::vector<HitData>& table = levelPowerInfo.at(currentPowerLevel).hitDataList;
    const auto found = std::ranges::find(table, key, &HitData::index);
    return found == table.end() ? nullptr : &*found;
}

void BaseCharacter::OnAnimationEvent() {
    // Outside the counter, the first combo key stands for all steps; hitOpponent replaces it with
    // the key of the step being played.
    SetHitDataIndex(currentState == counterState.get() ? COUNTER_ATK : ATK_COMBO_1);
}

void BaseCharacter::SetHitDataIndex(HitDataIndexName key) {
    currentHitDataIndex = key;

    float reach = 0;
    // The farthest hit point counts, by horizontal distance only. If it is 3 away, the width is
    // 3.5, provided the minimum is not larger; a dash makes that 4.9.
    for (const auto& point : mHitObjectList) reach = std::max(reach, std::abs(point->Position().x - Position().x));
    float width = reach + REACH_BEYOND_HIT_POINT;
    if (width < GlobalInfo::MinHitColliderX) {
        width = currentPowerData().isWeaponts ? WEAPON_HITBOX_WIDTH : GlobalInfo::MinHitColliderX;
    }
    if (key == DASH_ATK) width *= DASH_HITBOX_FACTOR;

    mHitCollider->Size.x = width;
    // Half the width as offset puts one edge at the hitbox's origin, so the box extends to one
    // side only.
    mHitCollider->Offset.x = width / 2;
    mHitCollider->Object().SetActive(true);
}

void BaseCharacter::hitOpponent(Vec3 point) {
    BaseCharacter& victim = Opponent();
    if (BattleManager::I().IsDecided()) return;
    if (stateID() == StateID::SuperSkillStateID && victim.stateID() == StateID::AtkComboStateID) return;

    const bool isCombo = stateID() == StateID::AtkComboStateID;
    if (isCombo && currentHitDataIndex >= ATK_COMBO_1 && currentHitDataIndex <= ATK_COMBO_4) {
        const auto step = std::ranges::find(atkComboState, currentState, &std::unique_ptr<BasicState>::get);
        // Relies on consecutive combo keys: the state in slot 2 gives ATK_COMBO_1 + 2, the third
        // key.
        currentHitDataIndex = static_cast<HitDataIndexName>(IndexOf(ATK_COMBO_1) + (step - atkComboState.begin()));
    }
    const HitData* hit = GetHitData(currentHitDataIndex);
    if (!hit) return;

    // The victim's stance is read before OnGetHit, which can change its state. A countered blow
    // gets no effect or sound here, because the victim's answer follows.
    if (victim.IsGuardingAgainst(*hit)) {
        currentState->ReloadState(AtkReloadParam{.isHitBlock = true});
        if (isCombo) {
            effectSpam->SpawnBlockFX(point);
            audioHandle->PlaySound(SoundIndex::HIT_3);
        }
    } else if (!victim.IsCountering(*hit)) {
        const Vec2 direction = GetOpDirection();
        if (const auto effect = effectSpam->SpawnPrefabAt(hit->hitFx, point + Vec3(direction * HIT_EFFECT_DEPTH, 0))) {
            effect->SetRight(direction);
        }
        audioHandle->PlaySound(hit->hitSound);
        if (isCombo) currentState->ReloadState(AtkReloadParam{.isHitOP = true});
    }
    // Reported whether the push was guarded, countered or suffered.
    if (currentHitDataIndex == SUPER_ATK_PUSH) currentState->ReloadState({});
    victim.OnGetHit(*hit, point);
}

bool BaseCharacter::IsGuardingAgainst(const HitData& hit) const {
    return stateID() == StateID::BlockStateID && !hit.canBreakBlock;
}

bool BaseCharacter::IsCountering(const HitData& hit) const {
    return canCounterAtk && stateID() == StateID::CounterStateID && hit.canCounter;
}

void BaseCharacter::OnGetHit(const HitData& hit, Vec3 point) {
    if (BattleManager::I().IsDecided() || stateID() == StateID::AssitJumpOutID) return;
    // A skill may still hold on to one who has left. The blow would wake it on the bench, where it could not be called.
    if (IsAssist() && currentState == nullState.get()) return;
    if (TutorialManager::I().OnTutorial && stateID() == StateID::BlockStateID) TutorialManager::I().SetBlockSuccess();

    // A Broken hit goes through guard and counter stance alike.
    const bool canBeStopped = hit.hitType != HitType::Broken;
    if (canBeStopped && IsGuardingAgainst(hit)) {
        blockState->SetForce(hit.pushVector, hit.moveTime);
        blockState->ReloadState({});
    } else if (canBeStopped && IsCountering(hit)) {
        AnswerWithCounter(hit, point);
    } else {
        Suffer(hit, hit.hitType == HitType::Hard ? *hitHardState : *hitNormalState);
    }

    if (hit.hitDirection != HitDirection::None) JoltCamera();
    // True when this victim's enemies are on the player's layer, so the player's side landed the
    // hit. Guarded and countered hits count too.
    BattleMenu::I().OnHitCount(opMask == LayerMask::Of(GlobalInfo::PlayerMask));
}

void BaseCharacter::AnswerWithCounter(const HitData& hit, Vec3 point) {
    const HitData* answer = GetHitData(COUNTER);
    // The answer goes straight to the opponent without a hitbox, and this fighter loses no health.
    // With no COUNTER record the blow is still absorbed and the stance reloaded.
    if (answer) Opponent().OnGetHit(*answer, {});
    // The answer may have won the round, and with that ended the stance.
    if (currentState == counterState.get()) counterState->ReloadState({});
    if (answer && hit.hitType == HitType::Normal) {
        effectSpam->SpawnPrefabAt(answer->hitFx, point + Vec3(GetOpDirection(), 0));
    }
}

void BaseCharacter::Suffer(const HitData& hit, CharacterHitState& reaction) {
    // Damage comes first. If it kills, the fighter is already in deadState and ChangeState refuses
    // the reaction.
    OnGetDame(hit.dame);
    reaction.hitData = hit;
    // A further hit during the same reaction restarts it in place, without leaving and entering
    // the state.
    if (currentState == &reaction) {
        reaction.ReloadState({});
    } else {
        ChangeState(reaction);
    }
}

void BaseCharacter::OnGetDame(int dame) {
    if (TutorialManager::I().OnTutorial) return;
    // The multiplier is that of the opponent on the field, even when an assist struck. A dame of
    // 100 at 1.2 with a global modifier of 0.5 costs 60; rounding happens once, at the end.
    const float taken = Opponent().damageMultiplier() * static_cast<float>(dame);
    SetHP(_hp - RoundToInt(taken * BattleManager::I().GlobalDamageModifier()));
}

void BaseCharacter::CriticalHitCameraEffect() {
    DramatiseInSlowMotion(CRITICAL_HIT_SECONDS, true);
}

/*
 * Runs the three attacks that send out projectiles: the blast, the super and the ultimate.
 * LoadData points stateData at the current power data and registers the prefabs, so it has to run
 * before anything else, CanEnterState included. Entering resets the clock and the marks of what
 * has been spawned, ExcuseState creates whatever the clock has made due, and CheckNextState ends
 * the state when its time is up. A running skill reports back through ReloadState, which can end
 * the super or the ultimate early, and their ExitState clears away what they still hold.
 */
#include "fighters/states/SkillStates.h"

#include "battle/BattleCamera.h"
#include "battle/tutorial/TutorialManager.h"
#include "fighters/AnimationIndex.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/PlayerControl.h"
#include "fighters/states/StateSupport.h"
#include "foundation/audio/AudioHandle.h"
#include "foundation/framework/Utility.h"
#include "skills/BaseSkill.h"
#include "skills/animation/SpineFollow.h"
#include "skills/effects/FighterEffectSpam.h"
#include "skills/effects/GhostEffect.h"

namespace {

// Pairs an animation with the moment its blast leaves, in seconds on the state's clock, so that a
// random draw cannot mix one throw's movement with another's timing.
struct Throw {
    int Animation;
    float ReleaseTime;
};

constexpr std::array FEMALE_THROWS = {Throw{AnimationIndex::NORMAL_SKILL_0, 0.3f},
                                      Throw{AnimationIndex::NORMAL_SKILL_1, 0.3f},
                                      Throw{AnimationIndex::NORMAL_SKILL_2, 0.3f}};
constexpr std::array MALE_THROWS = {Throw{AnimationIndex::NORMAL_SKILL_3, 0.3f},
                                    Throw{AnimationIndex::NORMAL_SKILL_4, 0.5f}};

constexpr float ULTIMATE_SLOW_MOTION_SECONDS = 3.5f;
constexpr float ULTIMATE_DARKNESS = 220.0f / 255;
constexpr float DARKNESS_FADE_SECONDS = 0.3f;

void Launch(BaseCharacter& fighter, Handle<BaseSkill> skill) {
    // A delayed start can come after the skill's object has been put away, so both the handle and
    // the object's activity are tested before it is used.
    if (!skill || !skill->Object().IsActive()) return;
    fighter.audioHandle->PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    skill->StartSkill(fighter);
}

/// Gives `create` each projectile whose time has passed, once. A skill can end the state as it starts, and then nothing
/// would remove the later ones.
template <class Create>
void CreateDueProjectiles(const BasicState& state, const BaseCharacter& fighter, const std::vector<Projectile>& entries,
                          std::vector<bool>& isCreated, float time, Create create) {
    for (std::size_t i = 0; i < entries.size() && fighter.currentState == &state; ++i) {
        // An entry is due only when the time is past timeCreate: one set to 0 waits for the update
        // after the clock has first moved. With a mark for each entry, the list need not be sorted
        // by time.
        if (isCreated[i] || entries[i].timeCreate >= time) continue;
        // Marked before create runs, because create may start a skill that changes the state.
        isCreated[i] = true;
        create(entries[i]);
    }
}

void RemoveAll(std::vector<Handle<SceneObject>>& objects) {
    // The list is emptied before its objects are despawned, so a second call finds nothing to
    // remove twice.
    FighterEffectSpam::DespawnPrefabs(std::exchange(objects, {}));
}

}  // namespace

void CharacterNormalSkillState::LoadData() {
    stateData = &_parent.currentPowerData().normalMoveData;
    FighterEffectSpam::AddNewPrefab(stateData->projectile.prefab);
    FighterEffectSpam::AddNewPrefab(stateData->particleFx.prefab);
}

bool CharacterNormalSkillState::CanEnterState() const {
    // A pool that just equals the cost is enough: 30 KI pays for a cost of 30 and leaves 0.
    return _parent.KI() >= stateData->kiCost;
}

void CharacterNormalSkillState::EnterState() {
    const Throw drawn = _parent.currentPowerData().isFemale ? Random::Pick(FEMALE_THROWS) : Random::Pick(MALE_THROWS);
    mReleaseTime = drawn.ReleaseTime;
    Cast(drawn.Animation);
}

// Holds all that one throw needs, payment included, so that the computer's state can throw again
// without entering anew.
void CharacterNormalSkillState::Cast(int animation) {
    _parent.SetKI(_parent.KI() - stateData->kiCost);
    _parent.ForceFacingEnemy();
    _parent.audioHandle->PlaySound(SoundIndex::NORMAL_SKILL);
    _parent.PlayAnimation(animation);
    isSpawnParticle = isSpawnProjectile = false;
    _runStateTime = 0;
}

void CharacterNormalSkillState::ExcuseState() {
    const auto spawn = [this](const auto& entry) {
        return SpawnFrom(_parent, entry.prefab, entry.offset, _parent.GetOpDirection());
    };
    _runStateTime += Time::Delta();
    // std::exchange sets the flag and returns its old value, so the effect spawns once. The time
    // is tested first; otherwise the flag would be used up before the effect is due.
    if (_runStateTime > stateData->particleFx.timeCreate && !std::exchange(isSpawnParticle, true)) {
        spawn(stateData->particleFx);
    }
    if (_runStateTime > mReleaseTime && !std::exchange(isSpawnProjectile, true)) {
        // If the spawn yields nothing no skill starts, and since the flag is already set there is
        // no second try.
        if (const auto blast = spawn(stateData->projectile)) blast->Get<BaseSkill>()->StartSkill(_parent);
    }
}

void CharacterNormalSkillState::CheckNextState() {
    if (IsOver()) _parent.ChangeState(*_parent.idleState);
}

void CharacterSuperSkillState::LoadData() {
    stateData = &_parent.currentPowerData().superMoveData;
    PreloadAll(stateData->Projectiles);
}

void CharacterSuperSkillState::EnterState() {
    _runStateTime = 0;
    // The direction is fixed on entry, so later projectiles keep it even if the opponent changes
    // sides meanwhile.
    atkDirection = _parent.GetOpDirection();
    isSpawnProjectile.assign(stateData->Projectiles.size(), false);
    _parent.PlayAnimation(AnimationIndex::SUPER_ATK_DASH);
    _parent.ghostEffect->RunGhostFx(_parent.currentPowerData().ghostColor);
    JoltCamera();
}

void CharacterSuperSkillState::ExcuseState() {
    CreateDueProjectiles(
        *this, _parent, stateData->Projectiles, isSpawnProjectile, _runStateTime, [&](const Projectile& entry) {
            mSuperSkill = SpawnFrom(_parent, entry.prefab, entry.offset, atkDirection)->Get<BaseSkill>();
            Launch(_parent, mSuperSkill);
            mSuperSkill->SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH, HitDataIndexName::SUPER_ATK_2);
        });
    _runStateTime += Time::Delta();
}

void CharacterSuperSkillState::ReloadState(const ReloadStateParam& param) {
    // get_if gives null for another kind of parameter, and such a reload is ignored.
    const auto* report = std::get_if<SuperSkillReloadParam>(&param);
    if (report && report->isEndSkill) EndState();
}

// Virtual, so that the computer's state can end its AI task here instead of going to idle.
void CharacterSuperSkillState::EndState() {
    _parent.ChangeState(*_parent.idleState);
}

void CharacterSuperSkillState::CheckNextState() {
    if (IsOver()) _parent.ChangeState(*_parent.idleState);
}

void CharacterSuperSkillState::ExitState() {
    _parent.ghostEffect->StopGhostFx();
    if (mSuperSkill) FighterEffectSpam::DespawnPrefab(&mSuperSkill->Object());
}

void CharacterUltimateSkillState::LoadData() {
    stateData = &_parent.currentPowerData().ultimateMoveData;
    PreloadAll(stateData->prepareFx);
    PreloadAll(stateData->auraFx);
    PreloadAll(stateData->projectiles);
}

bool CharacterUltimateSkillState::CanEnterState() const {
    return _parent.KI() >= stateData->kiCost;
}

void CharacterUltimateSkillState::EnterState() {
    _parent.ForceFacingEnemy();
    // An assist was paid for when it was called.
    if (!_parent.IsAssist()) _parent.SetKI(_parent.KI() - stateData->kiCost);
    _parent.audioHandle->PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
    _parent.PlayAnimation(stateData->SkillAnimation);

    atkDirection = _parent.GetOpDirection();
    _runStateTime = 0;
    spawnPrepareFxIndex = spawnAuraFxIndex = 0;
    isSpawnProjectile.assign(stateData->projectiles.size(), false);
    hitUltimateSkill = false;

    // The cast tells the player's own fighter from the computer's. Slow motion also needs an
    // opponent who is in a hard hit at this moment, and a lucky roll.
    const bool isPlayerOnField = dynamic_cast<PlayerControl*>(&_parent) && !_parent.IsAssist();
    if (isPlayerOnField && _parent.Opponent().stateID() == StateID::HitHardStateID && RollSlowMotion()) {
        DramatiseInSlowMotion(ULTIMATE_SLOW_MOTION_SECONDS, false);
    }
    // Has to follow the reset of isSpawnProjectile above, which would wipe the mark that
    // ScheduleSphere sets.
    if (stateData->SkillType == UltimateMoveData::UltimateSKillType::Genki) ScheduleSphere();
    if (TutorialManager::I().OnTutorial) TutorialManager::I().SetPlaySuperKI();
    BattleCamera::I().StartBlackFX(ULTIMATE_DARKNESS, DARKNESS_FADE_SECONDS);
}

// Shows the sphere with the first preparation effect but launches it at its own time. With that
// effect at 0.5 and a timeCreate of 2, it appears at 0.5 and gets a start delay of 1.5. The skill
// needs at least one projectile, as at(0) throws on an empty list.
void CharacterUltimateSkillState::ScheduleSphere() {
    const Projectile& sphere = stateData->projectiles.at(0);
    const float appearsAt = stateData->prepareFx.empty() ? 0 : stateData->prepareFx.front().timeCreate;
    // Keeps CreateDueProjectiles from creating the sphere a second time.
    isSpawnProjectile[0] = true;
    mSphereDelay = _parent.StartRoutine(Utility::CRDelayFunction(
        appearsAt, [this, &sphere, appearsAt] { CreateProjectile(sphere, sphere.timeCreate - appearsAt); }));
}

void CharacterUltimateSkillState::ExcuseState() {
    CreateDue(stateData->prepareFx, spawnPrepareFxIndex, _runStateTime, [this](const ParticleEffect& entry) {
        if (const auto follow = CreateEffect(entry, prepareFxSpawn)->Get<SpineFollow>()) follow->Init(&_parent);
    });
    CreateDue(stateData->auraFx, spawnAuraFxIndex, _runStateTime,
              [this](const ParticleEffect& entry) { CreateEffect(entry, auraFxSpawn); });
    CreateDueProjectiles(*this, _parent, stateData->projectiles, isSpawnProjectile, _runStateTime,
                         [this](const Projectile& entry) { CreateProjectile(entry, 0); });

    // The player's taps push only after the skill has reported a hit and while its handle is still
    // set.
    if (hitUltimateSkill && _parent.inputCtr->screenTab && superSkill) superSkill->OwnerPushSpeed(stateData->pushSpeed);
    _runStateTime += Time::Delta();
}

Handle<SceneObject> CharacterUltimateSkillState::CreateEffect(const ParticleEffect& entry, Objects& kept) const {
    const Handle<SceneObject> effect = SpawnFrom(_parent, entry.prefab, entry.offset, atkDirection);
    // Effects that do not remove themselves are kept for RemoveAll; the others are left to run
    // out.
    if (!entry.isAutoDestroy) kept.push_back(effect);
    return effect;
}

void CharacterUltimateSkillState::CreateProjectile(const Projectile& entry, float startDelay) {
    const Handle<SceneObject> object = SpawnFrom(_parent, entry.prefab, entry.offset, atkDirection);
    // A trap is placed by its victim instead of the caster. The x offset is mirrored with the
    // attack: a victim at 12, an offset of 3 and a direction of -1 give 9. The height is the
    // offset's own y, whatever the victim's height.
    if (stateData->SkillType == UltimateMoveData::UltimateSKillType::Trap) {
        const Vec3 victim = _parent.Opponent().Position();
        object->SetPosition(
            Vec3(victim.x + entry.offset.x * atkDirection.x, entry.offset.y, victim.z + entry.offset.z));
    }
    superSkill = object->Get<BaseSkill>();
    // Kept among the auras, so that ExitState removes it along with them.
    if (!entry.isAutoDestroy) auraFxSpawn.push_back(object);
    RemoveAll(prepareFxSpawn);

    if (startDelay <= 0) return Launch(_parent, superSkill);
    // StartSkill is what otherwise receives the fighter, and it runs only after the delay, so the
    // waiting skill is given its owner now.
    superSkill->ForceOwner(_parent);
    // The skill is captured by value, so a later projectile that replaces superSkill does not
    // change which one is launched.
    _parent.StartRoutine(Utility::CRDelayFunction(startDelay, [this, skill = superSkill] { Launch(_parent, skill); }));
}

void CharacterUltimateSkillState::ReloadState(const ReloadStateParam& param) {
    const auto* report = std::get_if<SuperSkillReloadParam>(&param);
    if (!report) return;
    // A lost clash is handled before a plain end, so a report that carries both flags still brings
    // the backlash.
    if (report->isLosehitFight) {
        if (const HitData* backlash = _parent.GetHitData(HitDataIndexName::ULTIMATE_MOVE_LOSE)) {
            _parent.OnGetHit(*backlash, {});
        }
        // The backlash is what ends the state, but no hit lands once the battle is decided.
        if (_parent.currentState == this) _parent.ChangeState(*_parent.idleState);
    } else if (report->isEndSkill) {
        _parent.ChangeState(*_parent.idleState);
    } else if (report->isHitSuperSkill) {
        // From here on the player's taps count, and an undecided clash can hold the state open.
        hitUltimateSkill = true;
    }
}

void CharacterUltimateSkillState::CheckNextState() {
    // With an endTime of 3, a clash still undecided at 4 seconds keeps the state; once it is
    // decided, the next check ends it.
    const bool isHeldByClash = hitUltimateSkill && superSkill && superSkill->IsClashUndecided();
    if (!isHeldByClash && _runStateTime > stateData->endTime) _parent.ChangeState(*_parent.idleState);
}

void CharacterUltimateSkillState::ExitState() {
    // Leaving before the sphere has appeared must cancel it, or it would be created after the
    // clean-up below.
    mSphereDelay.Stop();
    RemoveAll(auraFxSpawn);
    RemoveAll(prepareFxSpawn);
    _parent.physicHandler->ForceUpdateCollision();
    _parent.SetTouchable(true);
    // Lifts the darkness that EnterState began, however early the state is left.
    BattleCamera::I().EndBlackFX(DARKNESS_FADE_SECONDS);
}

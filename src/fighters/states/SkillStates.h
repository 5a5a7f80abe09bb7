#pragma once

#include "fighters/CharacterInfo.h"
#include "fighters/states/BasicState.h"
#include "platform/Scene.h"

class BaseSkill;

/// The ki blast.
class CharacterNormalSkillState : public BasicState {
public:
    explicit CharacterNormalSkillState(BaseCharacter& parent) : BasicState(parent, StateID::NormalSkillStateID) {}

    void LoadData() override;
    bool CanEnterState() const override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override { isLeftHand = !isLeftHand; }

protected:
    /// Pays for a blast and starts its throw.
    void Cast(int animation);
    bool IsOver() const { return _runStateTime > stateData->endTime; }

    bool isLeftHand = false;

private:
    const NormalMoveData* stateData = nullptr;
    float _runStateTime = 0;
    /// When the blast leaves the hand in the animation that was drawn.
    float mReleaseTime = 0;
    bool isSpawnParticle = false, isSpawnProjectile = false;
};

/// The strong attack: a rush that its one skill object carries out.
class CharacterSuperSkillState : public BasicState {
public:
    explicit CharacterSuperSkillState(BaseCharacter& parent) : BasicState(parent, StateID::SuperSkillStateID) {}

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void ReloadState(const ReloadStateParam& param) override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    /// The skill has reported its end.
    virtual void EndState();
    bool IsOver() const { return _runStateTime > stateData->EndTime; }

private:
    const SuperMoveData* stateData = nullptr;
    float _runStateTime = 0;
    Vec2 atkDirection;
    std::vector<bool> isSpawnProjectile;
    Handle<BaseSkill> mSuperSkill;
};

/// The ultimate. It darkens the arena and hangs in the air; in a beam clash it outlasts its time.
class CharacterUltimateSkillState : public BasicState {
public:
    explicit CharacterUltimateSkillState(BaseCharacter& parent) : BasicState(parent, StateID::UltimateSkillStateID) {}

    void LoadData() override;
    bool CanEnterState() const override;
    void EnterState() override;
    void ExcuseState() override;
    void ReloadState(const ReloadStateParam& param) override;
    void CheckNextState() override;
    void ExitState() override;

private:
    using Objects = std::vector<Handle<SceneObject>>;

    Handle<SceneObject> CreateEffect(const ParticleEffect& entry, Objects& kept) const;
    void CreateProjectile(const Projectile& entry, float startDelay);
    void ScheduleSphere();

    const UltimateMoveData* stateData = nullptr;
    float _runStateTime = 0;
    Vec2 atkDirection;
    /// What goes when the first projectile comes, and what goes when the state ends.
    Objects prepareFxSpawn, auraFxSpawn;
    std::size_t spawnPrepareFxIndex = 0, spawnAuraFxIndex = 0;
    std::vector<bool> isSpawnProjectile;
    RoutineHandle mSphereDelay;
    /// A beam clash is on.
    bool hitUltimateSkill = false;
    Handle<BaseSkill> superSkill;
};

#pragma once

#include "skills/controls/SkillControl.h"
#include "skills/effects/Sequences.h"

namespace Tessaro::Anim {
class TQSpineAutoAnim;
}

/// A move that creates projectiles by a timetable. It reports no end.
class TimetableControl : public SkillControl {
public:
    std::vector<Projectile> BulletConfig;

protected:
    void Step() override;
    virtual void Fire(const Projectile& entry) = 0;

private:
    void OnWake() override { bulletSpammed.assign(BulletConfig.size(), false); }

    float currentTime = 0;
    std::vector<bool> bulletSpammed;
};
BOOST_DESCRIBE_STRUCT(TimetableControl, (), (BulletConfig))

/// Drops its projectiles on the ground where the opponent is, while the owner follows a chain of moves.
class ThunderSkillControl final : public TimetableControl {
public:
    std::vector<SequenceMoveData> MoveData;

    void StartSkill(BaseCharacter& caster) override;

private:
    void Fire(const Projectile& entry) override;
};
BOOST_DESCRIBE_STRUCT(ThunderSkillControl, (TimetableControl), (MoveData))

/// Fires from an untouchable owner who keeps facing the opponent. A projectile with a `startDelay` turns with the owner
/// until it starts.
class ImmuteSkillControl final : public TimetableControl {
public:
    /// Optional: its flow is played on the owner's skeleton.
    Handle<Tessaro::Anim::TQSpineAutoAnim> CharacterAutoAnim;

    void StartSkill(BaseCharacter& caster) override;

private:
    void Step() override;
    void Fire(const Projectile& entry) override;

    std::vector<Handle<BaseSkill>> mWaiting;
};
BOOST_DESCRIBE_STRUCT(ImmuteSkillControl, (TimetableControl), (CharacterAutoAnim))

/// Lifts the owner with a globe along a chain of moves, and after the second dives with it at the opponent's feet. The
/// globe rides on the far side of the owner from where it was created.
class EnergyGlobeControl final : public SkillControl {
public:
    Prefab ExplodePrefab;
    /// Children: the look of the rise and of the dive.
    Handle<SceneObject> BeginEffect, AttackEffect;
    int SmallHitNum = 1;
    std::vector<SequenceMoveData> MoveData;
    float MoveSpeed = 500;

    void StartSkill(BaseCharacter& caster) override;

private:
    void OnWake() override;
    void Step() override;
    void CompleteMove(int step);
    void CheckHit(bool bigHit);
    void Land();

    Vec3 offsetWithOwner;
    Vec3 moveDirection;
    bool attackStarted = false;
    Grind mGrind;
};
BOOST_DESCRIBE_STRUCT(EnergyGlobeControl, (),
                      (ExplodePrefab, BeginEffect, AttackEffect, SmallHitNum, MoveData, MoveSpeed))

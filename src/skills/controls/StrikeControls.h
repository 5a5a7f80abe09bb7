#pragma once

#include "skills/AuthoredTremors.h"
#include "skills/controls/SkillControl.h"

/// A move in three steps: prepare, close in until a short ray finds the opponent, and strike with timed damage. It
/// misses when its time runs out, at the edge of the screen, or when the first touch does not stagger the victim.
class StrikeControl : public SkillControl {
public:
    std::string PrepareAnim, DashAnim, SkillAnim;
    /// The length of the ray.
    float DetectOffset = 0;
    float DashSpeed = 250;
    /// No limit, unless above 0.
    float DashTime = -1;
    /// Makes the owner's record of the small hits go through guards, from then on.
    bool BrokenAtFirst = true;
    /// The big hit and the small ones, timed from the contact. An entry without a template hits the victim directly.
    Projectile DamageObject;
    std::vector<Projectile> AdditionNormalDamageObject;

    void StartSkill(BaseCharacter& caster) override;
    void SetHitDataIndex(HitDataIndexName normal, HitDataIndexName hard) override { TakeRecords(normal, hard); }

protected:
    enum class Phase { Prepare, Approach, Strike };

    // How the members differ.

    virtual void Prepare();
    /// `isPrepared` is false when there was no animation to prepare with.
    virtual void BeginApproach(bool isPrepared) = 0;
    virtual void CloseIn(Vec2 way);
    virtual void BeginStrike();
    /// In each frame once the strike's animation is over.
    virtual void EndStrike() { ReportEnd(); }
    virtual Tremor DirectHitTremor(bool bigHit) const = 0;
    virtual void OnDirectBigHit() {}

    void OnAnimComplete(const std::string& name) override;

    Phase currentStep = Phase::Approach;

private:
    void Step() final;
    void Approach();
    void MakeContact(const Contact& contact);
    void ScheduleDamage(const Projectile& entry, bool isBig, Handle<BaseCharacter> victim, Vec3 point);
    void OnMiss() const { Report({.isEndSkill = true, .isLosehitFight = true}); }

    Vec2 moveDirection;
    float mTimer = 0;
};
BOOST_DESCRIBE_STRUCT(StrikeControl, (),
                      (PrepareAnim, DashAnim, SkillAnim, DetectOffset, DashSpeed, DashTime, BrokenAtFirst, DamageObject,
                       AdditionNormalDamageObject))

/// Dashes at the opponent.
class DashAndHitSkillControl final : public StrikeControl {
public:
    /// The shake of a direct big hit.
    float amplitude = 0, duration = 0;
    /// The owner keeps its prepared pose while it closes in.
    bool isEnemyMoveToPlayer = false;

private:
    void BeginApproach(bool isPrepared) override;
    Tremor DirectHitTremor(bool bigHit) const override { return bigHit ? Tremor{amplitude, duration} : NO_TREMOR; }
};
BOOST_DESCRIBE_STRUCT(DashAndHitSkillControl, (StrikeControl), (amplitude, duration, isEnemyMoveToPlayer))

/// Throws a hook while it prepares, and hauls the opponent in. The owner is untouchable until the strike.
class CatchAndHitSkillControl final : public StrikeControl {
public:
    /// Carries a `LeeCatchSkill`.
    Prefab bulletObject;
    float timeToSpawn = 0;
    Vec3 pointSpawnBullet;
    float amplitude = 0, duration = 0;
    /// The rope enters itself here.
    Handle<BaseSkill> rope;

    /// The control that is running for that fighter, or null.
    static Handle<CatchAndHitSkillControl> Of(const BaseCharacter& fighter);

    bool GetIsLeeRopeReturn() const { return isLeeRopeReturn; }
    /// The hook has latched, and the hauling has yet to begin.
    bool GetIsStand() const { return isStand; }
    void SetIsStand(bool latched) { isStand = latched; }

private:
    void Prepare() override;
    void BeginApproach(bool isPrepared) override;
    void CloseIn(Vec2 way) override;
    void BeginStrike() override;
    Tremor DirectHitTremor(bool bigHit) const override { return bigHit ? Tremor{amplitude, duration} : NO_TREMOR; }
    void DelaySpawnBullet();

    Handle<SceneObject> currentObject;
    bool isLeeRopeReturn = false, isStand = false;
};
BOOST_DESCRIBE_STRUCT(CatchAndHitSkillControl, (StrikeControl),
                      (bulletObject, timeToSpawn, pointSpawnBullet, amplitude, duration))

/// Runs in untouchable, with `PrepareAnim` as the run, and strikes with `DashAnim` and then `SkillAnim`.
class RunAndHitSkillControl final : public StrikeControl, public AuthoredTremors {
    void Prepare() override;
    void BeginApproach(bool) override {}
    void BeginStrike() override;
    void OnAnimComplete(const std::string& name) override;
    Tremor DirectHitTremor(bool bigHit) const override { return TremorOf(bigHit); }
    void OnDirectBigHit() override { SetOwnerTouchable(true); }
};
BOOST_DESCRIBE_STRUCT(RunAndHitSkillControl, (StrikeControl, AuthoredTremors), ())

/// Dashes in, strikes, teleports beside the opponent and ends with one more animation.
class RunAndTeleportSkillControl final : public StrikeControl, public AuthoredTremors {
public:
    std::string SkillAnimFinal;
    bool isEnemyMoveToPlayer = false;
    Vec3 TargetPosition;

private:
    void BeginApproach(bool isPrepared) override;
    void BeginStrike() override;
    void EndStrike() override;
    Tremor DirectHitTremor(bool bigHit) const override { return TremorOf(bigHit); }
    /// Plays an animation of the owner's, and gives its length.
    float PlayOnce(const std::string& name) const;

    bool mIsFinishing = false;
};
BOOST_DESCRIBE_STRUCT(RunAndTeleportSkillControl, (StrikeControl, AuthoredTremors),
                      (SkillAnimFinal, isEnemyMoveToPlayer, TargetPosition))

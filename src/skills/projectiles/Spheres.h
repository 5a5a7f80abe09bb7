#pragma once

#include "skills/AuthoredTremors.h"

/// A large, slow ball of energy. It crawls while it grinds through a fighter, and then ends the move with a big hit. It
/// is lost when its owner is hit, or when it leaves the screen.
class SphereSkill : public BaseSkill {
public:
    float moveSpeed = 1;
    /// Of its particles.
    float PlaybackSpeed = 1;

protected:
    struct Tuning {
        int SmallHits = 5;
        float Interval = Grind::INTERVAL;
        float SlowDown = 6;
        Tremor Small = SMALL_TREMOR, Big = BIG_TREMOR;
    };

    void Fly(Vec3 direction, const Tuning& tuning);
    virtual void ForceEndSKill() = 0;

    /// It is crawling through `lastHitCharacter`.
    bool isGrinding = false;
    Handle<BaseCharacter> lastHitCharacter;
    bool isEndSkill = false;

private:
    void OnWake() override { SetParticleSpeed(PlaybackSpeed); }
    void CheckHit(const Tuning& tuning);

    Grind mGrind;
};
BOOST_DESCRIBE_STRUCT(SphereSkill, (), (moveSpeed, PlaybackSpeed))

/// A sphere that is aimed at the opponent.
class Genki : public SphereSkill, public AuthoredTremors {
public:
    float IntervalHit = Grind::INTERVAL;
    /// False to fly level.
    bool DirectionOPP = true;
    int MaxNormalHit = 5;
    int SpeedDivWhenHit = 6;
    Vec3 targetOffset;

    void StartSkill(BaseCharacter& caster) override;

protected:
    void Step() override;

private:
    void ForceEndSKill() override;

    Vec3 moveDirection;
};
BOOST_DESCRIBE_STRUCT(Genki, (SphereSkill, AuthoredTremors),
                      (IntervalHit, DirectionOPP, MaxNormalHit, SpeedDivWhenHit, targetOffset))

/// A sphere that flies along its right axis.
class GenkiSimple final : public SphereSkill {
    void Step() override { Fly(Object().Right(), {}); }
    void ForceEndSKill() override;
};
BOOST_DESCRIBE_STRUCT(GenkiSimple, (SphereSkill), ())

/// A `Genki` that shows one of its children, aimed at the victim, while it grinds.
class TenTenGenki final : public Genki {
public:
    Handle<SceneObject> HitEffect;

private:
    void OnEnable() override;
    void Step() override;
};
BOOST_DESCRIBE_STRUCT(TenTenGenki, (Genki), (HitEffect))

#pragma once

#include "skills/BaseSkill.h"

/// The hook of a rope move. It flies at the opponent, latches on to the first fighter that it touches, and tells its
/// owner's `CatchAndHitSkillControl` so.
class LeeCatchSkill final : public BaseSkill {
public:
    float moveSpeed = 0;
    /// The shake when it latches.
    float amplitude = 0, duration = 0;

private:
    void Step() override;
    void Latch(const Contact& contact);

    bool isMove = true;
};
BOOST_DESCRIBE_STRUCT(LeeCatchSkill, (), (moveSpeed, amplitude, duration))

/// The rope behind the hook: a picture one unit long, centred, that is scaled from 2. It pays out while the hook flies,
/// and comes in while its owner's control pulls.
class LeeRope final : public BaseSkill {
public:
    float moveSpeedForward = 0, moveSpeedReturn = 0;
    float valueScaleX = 1;

    void StartSkill(BaseCharacter& caster) override;

private:
    void Step() override;
};
BOOST_DESCRIBE_STRUCT(LeeRope, (), (moveSpeedForward, moveSpeedReturn, valueScaleX))

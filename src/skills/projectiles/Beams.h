#pragma once

#include "skills/BaseSkill.h"

/// A beam does not fly: it stretches from a start cap over a middle part to an end cap, grinds whoever its tip rests
/// on, and ends with one big hit. The state that made it removes it.
class BeamSkill : public BaseSkill {
public:
    /// Of the box in which it looks for an enemy ahead.
    float height = 0;
    Handle<SceneObject> startPoint, midPoint, endPoint;
    float moveSpeed = 1;

    void StartSkill(BaseCharacter& caster) override;
    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
    bool CanHitOppenent() const override;

protected:
    /// Measures the parts, and gives the length that the beam starts with. Below that it has lost.
    virtual float ResetSkill() = 0;
    /// Stretches the middle part and the collider to the caps.
    virtual void Refit() = 0;
    virtual void CheckHit() = 0;

    float currentSpeed = 0;
    float currentDistance = 0;
    bool isEndSkill = false;
    Grind mGrind;

private:
    void Step() final;
    void LayOut();
    Vec3 Axis() const;

    float oppSpeed = 0;
    float mShortest = 0;
};
BOOST_DESCRIBE_STRUCT(BeamSkill, (), (height, startPoint, midPoint, endPoint, moveSpeed))

/// The beam that clashes with another of its kind: each shortens the other by its own speed, which the owner's taps
/// raise. Its lengths are world units, and a part counts as half as wide as its sprite has pixels. So its template has
/// a scale of 0.05, which undoes the spawner's, and its sprites two pixels to the unit.
class Kameha final : public BeamSkill {
public:
    bool IsClashUndecided() const override;

private:
    float ResetSkill() override;
    void Refit() override;
    void CheckHit() override;
    bool PushAgainst(BaseSkill& beam);

    float midSprWidth = 0, capsWidth = 0;
    /// The first beam that it meets decides whether there is a clash at all.
    bool isCheckHitKiBeam = false;
    bool canHitOp = false;
    Handle<Kameha> mRival;
};
BOOST_DESCRIBE_STRUCT(Kameha, (BeamSkill), ())

/// The beam that gives up when it meets another. Its parts are measured by their own colliders.
class KamehaNew final : public BeamSkill {
public:
    /// Moves the beam's collider back by this much, and grows it by as much on each side.
    Vec2 ColliderOffset;

private:
    void OnWake() override;
    float ResetSkill() override;
    void Refit() override;
    void CheckHit() override;

    float midSprWidth = 0;
};
BOOST_DESCRIBE_STRUCT(KamehaNew, (BeamSkill), (ColliderOffset))

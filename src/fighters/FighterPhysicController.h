#pragma once

#include "platform/Scene.h"

class BaseCharacter;
class CapsuleCollider;

/// Moves a fighter. States and skills queue displacements; each physics step adds gravity, stops the capsule at the
/// ground, the walls and the opponent, and applies what is left.
class FighterPhysicController final : public Behaviour {
public:
    LayerMask mOpponentLayerMask;
    Handle<SceneObject> mShadow;
    float ShadowMaxScale = 1;
    float mGravity = 1000;

    bool IsGrounded = false;
    bool IsHitWall = false;
    bool BecameGroundedThisFrame = false;
    /// Of the last step.
    Vec2 Velocity;
    /// The fighter's own velocity in a jump or a fall.
    Vec2 OnAirMovement;

    Handle<CapsuleCollider> PhysicCollider() const { return m_Capsule; }

    void Move(Vec2 displacement) { m_NextMovement += displacement; }
    /// Takes the place of whatever is queued, and ends a jump.
    void GetHit(Vec2 displacement);
    /// Only from the ground, and not in the step of a landing.
    void Jump(Vec2 velocity);
    void Teleport(Vec2 point);
    /// Has the next step look at the surroundings even if nothing moves.
    void ForceUpdateCollision() { mForceUpdateCollision = true; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    Routine CRFindGround();
    void CollideWithGround(Vec2 position, Vec2 centre);
    void CollideSideways(Vec2 position, Vec2 centre);

    Handle<CapsuleCollider> m_Capsule;
    Handle<BaseCharacter> mCharacter;
    Vec2 m_CurrentPosition;
    Vec2 m_NextMovement;
    float mGroundYPos = 22.505f;
    bool mForceUpdateCollision = false;
};
BOOST_DESCRIBE_STRUCT(FighterPhysicController, (), (mOpponentLayerMask, mShadow, ShadowMaxScale, mGravity))

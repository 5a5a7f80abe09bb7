/*
 * Each physics step adds gravity to the queued displacement, corrects the sum against the ground
 * and then against walls and the opponent, applies it and empties the queue. Both corrections
 * start from the same proposed centre; the first rewrites only y and the second only x. The late
 * frame then fits the shadow to the resulting height.
 */
#include "fighters/FighterPhysicController.h"

#include "fighters/BaseCharacter.h"
#include "platform/Physics.h"

REGISTER_COMPONENT(FighterPhysicController)

namespace {

/// The height above the ground at which the shadow has shrunk to nothing.
constexpr float sMaxHighShadow = 100;
/// A step sideways that is too small to see, and makes the next collision pass look that way.
constexpr float NUDGE = 0.1f;
constexpr float ANKLE_HEIGHT = 0.1f;
constexpr float DASH_SHOVE = 2;

LayerMask GroundLayer() {
    static const LayerMask layer = LayerMask::Named("MAP");
    return layer;
}

LayerMask WallLayer() {
    static const LayerMask layer = LayerMask::Named("WALL");
    return layer;
}

}  // namespace

void FighterPhysicController::OnWake() {
    m_Capsule = Object().GetInChildren<CapsuleCollider>();
    mCharacter = Object().Get<BaseCharacter>();
    m_CurrentPosition = Object().Position();
    StartRoutine(CRFindGround());
}

Routine FighterPhysicController::CRFindGround() {
    constexpr float PROBE_LENGTH = 100;
    // The arena makes its floor when it starts.
    co_await NextFrame();
    if (const auto hit = Physics::RayCast({0, 1}, {0, -1}, PROBE_LENGTH, GroundLayer())) mGroundYPos = hit->Point.y;
}

void FighterPhysicController::OnEnable() {
    // Being marked airborne lets gravity move the fighter in the next step, and that movement
    // makes the ground probe run; a grounded fighter at rest would skip it.
    m_NextMovement = {};
    IsGrounded = false;
}

void FighterPhysicController::GetHit(Vec2 displacement) {
    OnAirMovement = {};
    m_NextMovement = displacement;
}

void FighterPhysicController::Jump(Vec2 velocity) {
    constexpr float LEVEL = -0.001f;
    // The queued vertical movement must lie above -0.001 and at most at 0: -0.0005 still allows a
    // jump, while -0.01 or 0.2 refuses it.
    if (!IsGrounded || BecameGroundedThisFrame || m_NextMovement.y <= LEVEL || m_NextMovement.y > 0) return;
    OnAirMovement = velocity;
    IsGrounded = false;
}

void FighterPhysicController::Teleport(Vec2 point) {
    // Forcing the collision pass is not enough, because CollideSideways returns when x is 0. The
    // nudge points the way of the jump: going from x 5 to x 2 queues -0.1 and looks left.
    m_NextMovement.x = point.x < m_CurrentPosition.x ? -NUDGE : NUDGE;
    m_CurrentPosition = point;
    Object().SetPosition(point);
    ForceUpdateCollision();
}

void FighterPhysicController::OnPhysicsStep() {
    const float seconds = Time::Delta();
    const float gravity = mCharacter->GravityEfforts() * mGravity;
    BecameGroundedThisFrame = false;
    if ((IsGrounded && OnAirMovement.y <= 0) || gravity == 0) {
        OnAirMovement = {};
    } else {
        OnAirMovement.y -= gravity * seconds;
        m_NextMovement += OnAirMovement * seconds;
    }

    const Vec2 position = Object().Position();
    // The flag is exchanged first so that it is cleared even when there is movement; tested
    // second, it could linger into a later step.
    if (std::exchange(mForceUpdateCollision, false) || m_NextMovement != Vec2(0)) {
        const Vec2 centre = position + m_NextMovement + m_Capsule->Offset;
        CollideWithGround(position, centre);
        CollideSideways(position, centre);
    }

    m_CurrentPosition = position + m_NextMovement;
    Velocity = std::exchange(m_NextMovement, {}) / seconds;
    Object().SetPosition(m_CurrentPosition);
}

void FighterPhysicController::CollideWithGround(Vec2 position, Vec2 centre) {
    const float halfHeight = m_Capsule->Size.y / 2;
    const auto hit = Physics::RayCast(centre, {0, -1}, halfHeight, GroundLayer());
    if (!hit) {
        IsGrounded = false;
    } else if (hit->Collider->Object().Name.starts_with("bottom")) {
        BecameGroundedThisFrame = !std::exchange(IsGrounded, true);
        // Puts the capsule's foot on the ground. With ground at 0, height 4, offset 2 and position
        // 0.3, the step is 0 + 2 - 2 - 0.3 = -0.3.
        m_NextMovement.y = hit->Point.y + halfHeight - m_Capsule->Offset.y - position.y;
    }
}

void FighterPhysicController::CollideSideways(Vec2 position, Vec2 centre) {
    IsHitWall = false;
    const float side = glm::sign(m_NextMovement.x);
    if (side == 0) return;

    const Vec2 half = m_Capsule->Size / 2.0f;
    const LayerMask obstacles = WallLayer() | mOpponentLayerMask;
    // A second, low ray finds obstacles that the centre ray passes over. It uses the height from
    // before this step's vertical movement.
    const Vec2 ankle(centre.x, position.y + m_Capsule->Offset.y - half.y + ANKLE_HEIGHT);
    auto hit = Physics::RayCast(centre, {side, 0}, half.x, obstacles);
    if (!hit) hit = Physics::RayCast(ankle, {side, 0}, half.x, obstacles);
    if (!hit) return;

    const SceneObject& obstacle = hit->Collider->Object();
    const Rect bounds = hit->Collider->Bounds();
    // Moving right from 8.5 with half width 1, no offset and an obstacle edge at 10, the step is
    // 0.5. From 9.5 it is -0.5, which backs the fighter out of the overlap.
    const float stepToTouch =
        (side < 0 ? bounds.Max.x : bounds.Min.x) - side * half.x - m_Capsule->Offset.x - position.x;
    if (obstacle.Name.starts_with(side < 0 ? "left" : "right")) {
        IsHitWall = true;
        m_NextMovement.x = stepToTouch;
    } else if (mOpponentLayerMask == LayerMask::Of(obstacle.Layer) && mCharacter->GetOpDirection().x == side) {
        // The opponent blocks only movement towards it, so overlapping fighters can still part. A
        // fighter in the hard hit state keeps its full step and can pass through.
        const StateID state = mCharacter->stateID();
        if (state != StateID::HitHardStateID) m_NextMovement.x = stepToTouch;
        if (state == StateID::DashStateID) mCharacter->Opponent().physicHandler->Move({side * DASH_SHOVE, 0});
    }
}

void FighterPhysicController::OnLateFrame() {
    if (!mShadow) return;
    const float height = std::min(sMaxHighShadow, Object().Position().y - mGroundYPos);
    // At 25 units above the ground the shadow has 0.75 of its full scale; the cap on height keeps
    // the scale from turning negative.
    mShadow->SetLocalScale(ShadowMaxScale * (1 - height / sMaxHighShadow));
    mShadow->SetRight({1, 0});
    mShadow->SetPosition(Vec2(mShadow->Position().x, mGroundYPos));
}

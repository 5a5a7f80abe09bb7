/*
 * Derives each object's place in the world from its parent's place and its own local values.
 * Setters change only the local values and mark the object and all below it stale; the next read
 * of World() runs Place, which brings the parent up to date first. Setters that take world values
 * convert them to local ones through the parent.
 */
#include "platform/scene/SceneObject.h"

// An orientation is a half turn about the vertical axis, or none, followed by a turn about the view axis. Seen from
// below a half turn, turns about the view axis run the other way.

Vec3 SceneObject::Position() const {
    return {World().Matrix.Origin, World().Depth};
}

void SceneObject::SetPosition(Vec3 position) {
    if (mParent) {
        // A parent scaled to zero in x or y has no inverse, so no local position could give the
        // one asked for, and the object stays put.
        const std::optional<Affine> toParent = mParent->LocalToWorld().Inverse();
        if (!toParent) return;
        position = {toParent->Point(position), position.z - mParent->World().Depth};
    }
    SetLocalPosition(position);
}

Vec3 SceneObject::LocalPosition() const {
    return mOffset + Vec3(AnchorOrigin(), 0);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // With the anchor origin at x = -50, a local x of 10 is stored as 60.
    mOffset = position - Vec3(AnchorOrigin(), 0);
    InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(mScale, scale) != scale) InvalidatePlacement();
}

void SceneObject::SetLocalAngle(float degrees) {
    mAngle = degrees;
    mIsHalfTurned = false;
    InvalidatePlacement();
}

void SceneObject::Rotate(float degrees) {
    // A half turn points the object's own view axis the other way, hence the sign. From 350, a
    // turn by 20 gives 370 and so 10; on a half-turned object it gives 330.
    mAngle = std::fmod(mAngle + (mIsHalfTurned ? -degrees : degrees), 360.0f);
    InvalidatePlacement();
}

// A half turn reverses this axis but not Up: at angle 0 it is (-1, 0).
Vec3 SceneObject::Right() const {
    return {Direction(Angle()) * (World().IsHalfTurned ? -1.0f : 1.0f), 0};
}

Vec3 SceneObject::Up() const {
    return {Direction(Angle() + 90), 0};
}

void SceneObject::SetRight(Vec2 direction) {
    if (direction == Vec2(0)) return;
    const bool isLevel = direction.y == 0;
    SetWorldTurn(isLevel ? 0 : AngleOf(direction), isLevel && direction.x < 0);
}

void SceneObject::SetWorldTurn(float angle, bool isHalfTurned) {
    const WorldPlacement outer = mParent ? mParent->World() : WorldPlacement();
    // Solves for mAngle the sum that Place does. Under a half-turned parent at 30, a wanted angle
    // of 10 needs 20, as 30 - 20 = 10. Two half turns cancel out.
    mAngle = outer.IsHalfTurned ? outer.Angle - angle : angle - outer.Angle;
    mIsHalfTurned = isHalfTurned != outer.IsHalfTurned;
    InvalidatePlacement();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    if (mAnchorMin == min && mAnchorMax == max) return;
    mAnchorMin = min;
    mAnchorMax = max;
    InvalidatePlacement();
}

void SceneObject::SetPivot(Vec2 pivot) {
    if (std::exchange(mPivot, pivot) != pivot) InvalidatePlacement();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    if (Vec2(mOffset) == position) return;
    mOffset = {position, mOffset.z};
    InvalidatePlacement();
}

void SceneObject::SetSize(Vec2 size) {
    // In a parent 200 wide with anchors at 0 and 1, a width of 150 is stored as -50, and becomes
    // 250 when the parent grows to 300.
    const Vec2 extra = size - AnchorSpan();
    if (std::exchange(mExtraSize, extra) != extra) InvalidatePlacement();
}

void SceneObject::SetInsets(float left, float bottom, float right, float top) {
    // Set first, since the offset needs it. With left 10, right 20 and a pivot of 0.5, the extra
    // width is -30 and the offset 10 - 15 = -5.
    mExtraSize = {-left - right, -bottom - top};
    mOffset = {Vec2(left, bottom) + mExtraSize * mPivot, mOffset.z};
    InvalidatePlacement();
}

Vec2 SceneObject::AnchorOrigin() const {
    return mParent ? mParent->LocalRect().At(mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot) : Vec2();
}

Vec2 SceneObject::AnchorSpan() const {
    return mParent ? mParent->Size() * (mAnchorMax - mAnchorMin) : Vec2();
}

// May read the parent's World() but not its own: the stale flag is cleared last, so that would
// call Place without end.
void SceneObject::Place() const {
    const WorldPlacement outer = mParent ? mParent->World() : WorldPlacement();
    // The matrix carries a half turn as a mirrored x. Scale below takes mScale as it is, so a half
    // turn is not mistaken for a negative scale.
    const Vec2 scale(mIsHalfTurned ? -mScale.x : mScale.x, mScale.y);
    mWorld = {
        .Matrix = outer.Matrix * Affine::From(LocalPosition(), mAngle, scale),
        .Depth = outer.Depth + mOffset.z,
        .Angle = outer.IsHalfTurned ? outer.Angle - mAngle : outer.Angle + mAngle,
        .IsHalfTurned = outer.IsHalfTurned != mIsHalfTurned,
        .Scale = outer.Scale * mScale,
        .Size = AnchorSpan() + mExtraSize,
    };
    mIsPlacementStale = false;
}

void SceneObject::InvalidatePlacement() {
    // Nothing is placed before its parent, so whatever lies below a stale object is stale already.
    if (std::exchange(mIsPlacementStale, true)) return;
    for (SceneObject& child : Children()) child.InvalidatePlacement();
}

/*
 * Three ways to move scenery: a cloud that crosses and starts over, a layer shifted by the
 * camera's distance from a centre, and a texture that scrolls.
 */
#include "skills/effects/BackgroundMotion.h"

#include "platform/Render.h"

REGISTER_COMPONENT(MovingCloud)
REGISTER_COMPONENT(MovingForgeGround)
REGISTER_COMPONENT(Parallax)

void MovingCloud::OnStart() {
    const Vec3 position = Object().Position();
    const float targetX = TargetPoint->Position().x;
    mTargetPos = {targetX, position.y, position.z};
    mStartPos = {-targetX, position.y, position.z};
    mTotalDistance = glm::distance(mStartPos, mTargetPos);
    // With the target at x = 10 and the cloud at 5, the path is 20 long and starts at 0.75.
    if (mTotalDistance > 0) mCurrentTime = glm::distance(mStartPos, position) / mTotalDistance;
}

void MovingCloud::OnFrame() {
    if (mTotalDistance <= 0 || MovingTime <= 0) return;
    mCurrentTime = glm::fract(mCurrentTime + Time::Delta() / MovingTime);
    Object().SetPosition(Lerp(mStartPos, mTargetPos, mCurrentTime));
}

void MovingForgeGround::OnWake() {
    mOriginPos = Object().Position();
}

void MovingForgeGround::OnLateFrame() {
    if (!mTarget) {
        mTarget = Camera::Main();
        return;
    }
    // Worked out from the origin every frame, so no error builds up.
    Object().SetPosition(mOriginPos + (mTarget->Object().Position() - CenterPos) * MovingPercent);
}

void Parallax::OnStart() {
    renderer = Object().Get<SpriteRenderer>();
}

void Parallax::OnFrame() {
    offset.x = static_cast<float>(Time::Now() * speed);
    renderer->TextureOffset = offset;
}

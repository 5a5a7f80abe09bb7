#pragma once

#include "platform/Scene.h"

class Camera;
class SpriteRenderer;

/// Drifts from the mirror image of `TargetPoint`'s x to that x and starts over, going on from where it was placed.
/// It moves in the world, so it takes no parallax from its parent. With a target at x = 0 it stays where it is.
class MovingCloud final : public Component {
public:
    Handle<SceneObject> TargetPoint;
    /// Seconds for one crossing.
    float MovingTime = 10;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 mStartPos{0};
    Vec3 mTargetPos{0};
    float mTotalDistance = 0;
    /// The share of the crossing that is done.
    float mCurrentTime = 0;
};
BOOST_DESCRIBE_STRUCT(MovingCloud, (), (TargetPoint, MovingTime))

/// Gives a layer depth by following a share of the camera's movement: 0 stands with the fighters, 1 is the sky.
class MovingForgeGround final : public Component {
public:
    Vec3 MovingPercent{0};
    /// The camera position at which the layer stands where it was placed.
    Vec3 CenterPos{0};

private:
    void OnWake() override;
    /// Late, or the sky would trail a frame behind the camera and judder.
    void OnLateFrame() override;

    Handle<Camera> mTarget;
    Vec3 mOriginPos{0};
};
BOOST_DESCRIBE_STRUCT(MovingForgeGround, (), (MovingPercent, CenterPos))

/// Scrolls the picture of its object's `SpriteRenderer` sideways with game time.
class Parallax final : public Component {
public:
    /// Picture widths a second.
    float speed = 0.5f;
    /// Its x is overwritten every frame.
    Vec2 offset{0};

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<SpriteRenderer> renderer;
};
BOOST_DESCRIBE_STRUCT(Parallax, (), (speed, offset))

#pragma once

#include "platform/Scene.h"

/// Destroys its object `lifeTime` seconds of game time after it starts.
class AutoDestroyFX final : public Component {
public:
    float lifeTime = 1;

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(AutoDestroyFX, (), (lifeTime))

/// Moves its object through the world at `moveDirection` times `speed`, whichever way the object faces.
class AutoMoveFX final : public Component {
public:
    Vec3 moveDirection{0};
    float speed = 0;

private:
    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(AutoMoveFX, (), (moveDirection, speed))

/// Spins its object about the view axis, also while the game is paused.
class AutoRotate final : public Component {
public:
    /// Degrees a second.
    float Speed = 1;
    /// 1 is counter-clockwise, -1 clockwise.
    int Direction = -1;

private:
    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(AutoRotate, (), (Speed, Direction))

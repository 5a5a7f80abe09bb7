#pragma once

#include "platform/Scene.h"

/// A marker over a fighter, for when both sides field the same one.
class CharacterIndicator final : public Component {
public:
    Vec3 offset;

    /// Shows the marker, until that fighter is gone.
    void Follow(SceneObject& character);

private:
    void OnLateFrame() override;

    Handle<SceneObject> mFollowCharacter, mFollowBone;
};
BOOST_DESCRIBE_STRUCT(CharacterIndicator, (), (offset))

/// Pins the chosen axes of its object's world position.
class ConsistentPosition final : public Component {
public:
    bool XConsistent = false, YConsistent = false, ZConsistent = false;
    Vec3 Position;

private:
    void OnLateFrame() override;
};
BOOST_DESCRIBE_STRUCT(ConsistentPosition, (), (XConsistent, YConsistent, ZConsistent, Position))

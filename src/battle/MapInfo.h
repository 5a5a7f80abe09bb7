#pragma once

#include "platform/Scene.h"

class BoxCollider;

/// An arena: its extents and spawn points, a floor and a ceiling, and two walls that ride on the edges of the screen.
class MapInfo final : public Component {
public:
    /// How far inside the screen's edge a wall stands.
    static constexpr float LeftRightOffset = 5;

    float left = 0, right = 0, sky = 0, ground = 0;
    Handle<SceneObject> p2SpawmPoint, p1SpawmPoint;
    Handle<SceneObject> MapGround;

    /// Made when the arena starts.
    Handle<BoxCollider> botCollider, topCollider, leftCollider, rightCollider;

    /// What the camera may show. It reaches down to the bottom of the ground's picture.
    const Rect& MapBound() const { return mMapBound; }

private:
    void OnStart() override;
    void OnFrame() override;
    void PlaceWall(SceneObject& wall, float side) const;

    Rect mMapBound;
};
BOOST_DESCRIBE_STRUCT(MapInfo, (), (left, right, sky, ground, p2SpawmPoint, p1SpawmPoint, MapGround))

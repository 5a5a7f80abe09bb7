/*
 * Boxes the arena in with a fixed floor and ceiling and with two side walls that follow the
 * screen's edges but stop at the map's bounds. The walls hang on the camera's object, and each
 * frame sets their x anew. `BattleCamera::Init` has to come before the start, as `GetRight` reads
 * the camera found there.
 */
#include "battle/MapInfo.h"

#include "battle/BattleCamera.h"
#include "platform/Physics.h"
#include "platform/Render.h"

REGISTER_COMPONENT(MapInfo)

namespace {

// Far thicker than anything moves in a frame.
constexpr float SLAB_THICKNESS = 100, WALL_THICKNESS = 1000;
constexpr float SLAB_OVERHANG = 1000, WALL_OVERHANG = 500;

Handle<BoxCollider> MakeBoundary(std::string name, SceneObject& parent, std::string_view layer, float y, Vec2 size) {
    SceneObject& object = *SceneObject::Create(std::move(name), &parent);
    object.Layer = LayerNumber(layer);
    object.SetLocalPosition({0, y, 0});
    const Handle<BoxCollider> box = object.Add<BoxCollider>();
    box->Size = size;
    return box;
}

}  // namespace

void MapInfo::OnStart() {
    SceneObject& holder = *SceneObject::Create("MapCollider", &Object());
    const Vec2 slab(right - left + SLAB_OVERHANG, SLAB_THICKNESS);
    // Centred half a thickness lower, the slab has its upper face exactly at `ground`.
    botCollider = MakeBoundary("bottom", holder, "MAP", ground - SLAB_THICKNESS / 2, slab);
    topCollider = MakeBoundary("top", holder, "MAP", sky + SLAB_THICKNESS / 2, slab);

    SceneObject& camera = BattleCamera::I().Object();
    const Vec2 wall(WALL_THICKNESS, sky - ground + WALL_OVERHANG);
    leftCollider = MakeBoundary("left", camera, "WALL", (ground + sky) / 2, wall);
    rightCollider = MakeBoundary("right", camera, "WALL", (ground + sky) / 2, wall);

    // The sums are the true width and height as long as 0 lies between the limits: -80 and 100
    // make 180 around 10.
    mMapBound = Rect::Around(Vec2(left + right, sky + ground) / 2.0f,
                             {std::abs(left) + std::abs(right), std::abs(sky) + std::abs(ground)});
    mMapBound.Min.y -= std::abs(ground - MapGround->Get<SpriteRenderer>()->Bounds().Min.y);
    // Places the walls by `mMapBound`, so it comes last.
    OnFrame();
}

void MapInfo::OnFrame() {
    PlaceWall(leftCollider->Object(), -1);
    PlaceWall(rightCollider->Object(), 1);
}

void MapInfo::PlaceWall(SceneObject& wall, float side) const {
    const BattleCamera& camera = BattleCamera::I();
    const float screenEdge = camera.Object().Position().x + side * camera.GetRight();
    const float edge = side < 0 ? std::max(screenEdge, mMapBound.Min.x) : std::min(screenEdge, mMapBound.Max.x);
    // A positive `LeftRightOffset` moves the inner face into the view: for a right edge of 100 and
    // an offset of 5, the centre is at 595 and the face at 95.
    wall.SetPosition(Vec2(edge + side * (WALL_THICKNESS / 2 - LeftRightOffset), wall.Position().y));
}

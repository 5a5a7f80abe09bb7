/*
 * Places colliders at known spots and compares ray, circle and box casts with distances worked out
 * by hand. Casts mostly follow a change of place, scale or state with no step in between, so
 * queries must see it at once. A zero direction turns a cast into an overlap test where it starts,
 * with distance 0.
 */
#include <gmock/gmock.h>

#include "platform/Application.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace {

using testing::ElementsAre;

constexpr LayerMask ANY{~0u};
const Vec2 RIGHT(1, 0), DOWN(0, -1), STILL(0, 0);

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.002f;
}

template <class Shape>
Handle<Shape> Place(const std::string& name, Vec2 position, Vec2 size) {
    const Handle<SceneObject> object = SceneObject::Create(name);
    object->SetPosition(position);
    const Handle<Shape> collider = object->Add<Shape>();
    collider->Size = size;
    return collider;
}

std::vector<std::string> Names(const std::vector<Physics::Hit>& hits) {
    std::vector<std::string> names;
    for (const Physics::Hit& hit : hits) names.push_back(hit.Collider->Object().Name);
    return names;
}

TEST(Physics, ARayJustReachesTheFloorFromAStandingFighterAnywhereInTheArena) {
    Place<BoxCollider>("floor", {0, -50}, {1600, 100});
    for (float x = -300; x <= 300; x += 0.37f) {
        // The floor's top is at -50 + 100 / 2 = 0. A ray of 17 must still reach it from 17.0005, a
        // hair too high, yet miss from 17.01, and the point's y must be exactly 0 for every
        // height.
        for (const float height : {3.3f, 16.9995f, 17.0f, 17.0005f}) {
            const auto hit = Physics::RayCast({x, height}, DOWN, 17, ANY);
            ASSERT_TRUE(hit) << x << ", " << height;
            ASSERT_EQ(hit->Point.y, 0) << "a fighter set down on this point must stand at exactly its height";
            ASSERT_NEAR(hit->Distance, height, 0.001f);
        }
        ASSERT_FALSE(Physics::RayCast({x, 17.01f}, DOWN, 17, ANY)) << x;
        ASSERT_FALSE(Physics::RayCast({x, 0.1f}, RIGHT, 500, ANY)) << x;
    }
}

TEST(Physics, ACastFromInsideHitsAtOnceWhicheverWayItGoes) {
    Place<BoxCollider>("wall", {-600, 65}, {1000, 630});
    Place<CapsuleCollider>("body", {0, 17}, {14, 34});
    // (5, 29) is in the capsule's round end: it lies 5 across and 2 up from the cap's centre at
    // (0, 27), about 5.4 away, within the radius of 7.
    for (const Vec2& inside : {Vec2(-103, 17), Vec2(-600, 65), Vec2(0, 17), Vec2(5, 29)}) {
        for (const Vec2& direction : {RIGHT, -RIGHT, STILL}) {
            const auto hit = Physics::RayCast(inside, direction, 7, ANY);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Distance, 0);
            EXPECT_THAT(hit->Point, IsAt(inside.x, inside.y));
        }
    }
}

TEST(Physics, CastsMeetACapsulesSidesAndRoundEnds) {
    Place<CapsuleCollider>("body", {0, 0}, {10, 30});
    // The direction is 40 long, but only its heading counts: the limit of 15 just reaches the side
    // at -5.
    EXPECT_THAT(Physics::RayCast({-20, 5}, {40, 0}, 15, ANY).value().Point, IsAt(-5, 5));
    // The cap's centre is (0, 10) and its radius 5, so 3 above the centre its edge is 4 out.
    EXPECT_THAT(Physics::RayCast({-20, 13}, RIGHT, 100, ANY).value().Point, IsAt(-4, 13));
    EXPECT_FALSE(Physics::RayCast({-20, 15.1f}, RIGHT, 100, ANY));
    EXPECT_FALSE(Physics::RayCast({-20, 0}, -RIGHT, 100, ANY));
    // Radii of 5 and 5 touch when the centres are 10 apart. At 6 above the cap's centre that is 8
    // across, so the circle travels from -20 to -8.
    EXPECT_NEAR(Physics::CircleCast({-20, 16}, 5, RIGHT, 100, ANY).value().Distance, 12, 0.002f);
    EXPECT_NEAR(Physics::BoxCast({0, 40}, {4, 10}, 0, DOWN, 100, ANY).value().Distance, 20, 0.002f);
}

TEST(Physics, AnOverlapTouchesTheColliderNearestTheQuerysCentre) {
    Place<CapsuleCollider>("body", {20, 17}, {14, 34});
    // The box covers -1 to 17 and the capsule starts at 13, so they overlap. The point reported is
    // on the capsule's side, level with the box's centre.
    const auto hit = Physics::BoxCast({8, 20}, {18, 30}, 0, STILL, 0, ANY);
    EXPECT_THAT(hit.value().Point, IsAt(13, 20));
    EXPECT_EQ(hit->Distance, 0);

    // Without a direction the 100 is not travelled, and a box 4 wide stays short of 13. Turned by
    // 90 degrees it is 30 wide and reaches 15.
    EXPECT_FALSE(Physics::BoxCast({0, 17}, {4, 30}, 0, STILL, 100, ANY));
    EXPECT_TRUE(Physics::BoxCast({0, 17}, {4, 30}, 90, STILL, 0, ANY));
    EXPECT_TRUE(Physics::BoxCast({20, 17}, {0, 30}, 0, STILL, 0, ANY)) << "a box may have no width";
    EXPECT_TRUE(Physics::CircleCast({0, 0}, 500, RIGHT, 1, ANY)) << "or swallow the collider whole";
}

TEST(Physics, ScaleMirrorAndHalfTurnApplyAtOnce) {
    const Handle<SceneObject> parent = SceneObject::Create("parent");
    const Handle<BoxCollider> box = SceneObject::Create("box", parent)->Add<BoxCollider>();
    box->Size = {2, 1};
    box->Offset = {1, 1};
    parent->SetLocalScale({10, 4, 1});
    // Size and offset both scale: the centre comes to (10, 4) and the size to 20 by 4.
    EXPECT_EQ(box->Bounds(), (Rect{{0, 2}, {20, 6}}));

    parent->SetRight(-RIGHT);
    EXPECT_EQ(box->Bounds(), (Rect{{-20, 2}, {0, 6}}));
    EXPECT_THAT(Physics::RayCast({-50, 4}, RIGHT, 100, ANY).value().Point, IsAt(-20, 4));

    // The mirror undoes the half turn, so the box spans 0 to 20 again.
    parent->SetLocalScale({-10, 4, 1});
    EXPECT_THAT(Physics::RayCast({-50, 4}, RIGHT, 100, ANY).value().Point, IsAt(0, 4));
    // A circle stays round under uneven scale: it takes the larger one, 10, without its sign,
    // which gives a radius of 5.
    EXPECT_EQ(parent->Add<CircleCollider>()->Bounds(), (Rect{{-5, -5}, {5, 5}}));
    EXPECT_EQ(parent->Add<CapsuleCollider>()->Bounds(), (Rect{{-5, -4}, {5, 4}}));
}

TEST(Physics, HitsComeNearestFirstAndThenInOrderOfEnabling) {
    const auto far = Place<BoxCollider>("far", {30, 0}, {2, 2});
    const auto first = Place<BoxCollider>("first", {10, 0}, {2, 2});
    Place<BoxCollider>("second", {10, 0}, {2, 2});
    far->Object().Layer = 3;
    EXPECT_THAT(Names(Physics::RayCastAll({}, RIGHT, 50, ANY)), ElementsAre("first", "second", "far"));
    EXPECT_EQ(Physics::RayCast({}, RIGHT, 50, ANY).value().Collider, first);
    EXPECT_THAT(Names(Physics::CircleCastAll({}, 1, RIGHT, 50, LayerMask::Of(3))), ElementsAre("far"));
    // The box covers all three from the start, at distance 0, so the order of enabling decides,
    // and far was placed first.
    EXPECT_THAT(Names(Physics::BoxCastAll({}, {99, 1}, 0, STILL, 0, ANY)), ElementsAre("far", "first", "second"));
}

TEST(Physics, WhatIsDisabledOrGoneIsNotHitAndHasNoSize) {
    const auto disabled = Place<BoxCollider>("disabled", {10, 0}, {2, 2});
    const auto inactive = Place<BoxCollider>("inactive", {20, 0}, {2, 2});
    Destroy(Place<BoxCollider>("destroyed", {30, 0}, {2, 2}));
    disabled->SetEnabled(false);
    inactive->Object().SetActive(false);
    Application::Step();
    EXPECT_FALSE(Physics::RayCast({}, RIGHT, 50, ANY));
    // A collider that takes no part in queries shrinks to a point at its object's position.
    EXPECT_EQ(disabled->Bounds(), (Rect{{10, 0}, {10, 0}}));
    EXPECT_EQ(inactive->Bounds(), (Rect{{20, 0}, {20, 0}}));

    disabled->SetEnabled(true);
    EXPECT_THAT(Names(Physics::RayCastAll({}, RIGHT, 50, ANY)), ElementsAre("disabled"));
}

}  // namespace

/*
 * Checks the moving parts of the battle backgrounds: drifting clouds, layers that follow the
 * camera, and scrolling textures. The small tests spawn a component from JSON, step frames and
 * compare its place or texture offset with values worked out by hand. The last test loads the real
 * scenery of four arenas and moves a camera to both ends, to see that the layers still fill the
 * view.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/Render.h"
#include "skills/effects/BackgroundMotion.h"
#include "support/Frames.h"

namespace {

constexpr float CLOSE = 0.01f;

Handle<SceneObject> SpawnCloud(float x, float targetX) {
    const auto cloud = Spawn(R"({"components": {"MovingCloud": {}}})");
    cloud->SetPosition(Vec3(x, 70, 3));
    const auto target = SceneObject::Create("Target");
    target->SetPosition(Vec2(targetX, -5));
    cloud->Get<MovingCloud>()->TargetPoint = target;
    return cloud;
}

TEST(MovingCloud, GoesOnFromItsPlaceAndWrapsToTheMirroredSide) {
    const auto rightward = SpawnCloud(0, 100);
    const auto leftward = SpawnCloud(60, -100);
    const auto withoutSpan = SpawnCloud(25, 0);

    StepSeconds(4);
    // Both have covered 80 units in 4 seconds, 20 a second, each towards its own target.
    EXPECT_NEAR(rightward->Position().x, 80, CLOSE);
    EXPECT_NEAR(leftward->Position().x, -20, CLOSE);
    StepSeconds(2);
    // It reached 100 after 5 seconds, jumped to -100 and has come 20 units further since. The
    // target's height of -5 plays no part.
    EXPECT_NEAR(glm::distance(rightward->Position(), Vec3(-80, 70, 3)), 0, CLOSE);
    // A target at x = 0 leaves no span to cross, so this cloud stays where it is.
    EXPECT_EQ(withoutSpan->Position(), Vec3(25, 70, 3));
}

TEST(MovingForgeGround, WaitsForACameraAndFollowsItsShareOfEachAxis) {
    const auto layer = Spawn(R"({"position": [4, 8], "components": {
        "MovingForgeGround": {"MovingPercent": [0.5, 0, 0], "CenterPos": [10, 37, -30]}}})");
    StepFrames(2);
    Spawn(R"({"position": [30, 60, -30], "components": {"Camera": {}}})");
    StepFrames();
    EXPECT_EQ(layer->Position(), Vec3(4, 8, 0));
    StepFrames(3);
    // The camera is (20, 23, 0) away from CenterPos. Half of x and nothing of y or z takes the
    // layer from (4, 8) to (14, 8).
    EXPECT_EQ(layer->Position(), Vec3(14, 8, 0));
}

TEST(Parallax, ScrollsWithGameTimeOnly) {
    const auto band = Spawn(R"({"components": {"SpriteRenderer": {}, "Parallax": {"offset": [0, 0.25]}}})");
    StepSeconds(2);
    Time::SetScale(0);
    StepSeconds(1);
    // Two seconds of game time scroll half a unit each, and the paused second adds nothing.
    EXPECT_NEAR(band->Get<SpriteRenderer>()->TextureOffset.x, 1, CLOSE);
    EXPECT_EQ(band->Get<SpriteRenderer>()->TextureOffset.y, 0.25f);
}

TEST(Scenery, NoLayerEndsInsideTheWidestViewAtEitherSideOfTheArena) {
    const Vec2 widestView{140 * 21 / 9.0f, 140};
    // The view is 140 high and about 326.7 wide, so a centre at about 136.7 puts its outer edge at
    // 300.
    const float farthest = 300 - widestView.x / 2;
    const auto camera = Spawn(R"({"components": {"Camera": {}}})");

    for (const char* arena : {"Ruins", "Monastery", "Forge", "Citadel"}) {
        const auto scenery = Prefab(fmt::format("Map/Scenery/{}", arena)).Instantiate();
        const auto boundsOf = [&](const char* name) { return scenery->Find(name)->Get<SpriteRenderer>()->Bounds(); };
        EXPECT_NEAR(boundsOf("Ground").Min.y, -30, CLOSE) << arena;

        for (const Vec2& centre : {Vec2(-farthest, 40), Vec2(farthest, 60)}) {
            camera->SetPosition(centre);
            StepFrames(2);
            const Rect view = Rect::Around(centre, widestView);
            EXPECT_GE(boundsOf("Sky").Max.y, view.Max.y) << arena;
            for (const char* layer : {"Sky", "Far", "Middle"}) {
                SCOPED_TRACE(fmt::format("{} {}", arena, layer));
                EXPECT_LE(boundsOf(layer).Min.x, view.Min.x);
                EXPECT_GE(boundsOf(layer).Max.x, view.Max.x);
                // The layer has to reach down to the top of the ground, or a gap would show
                // between the two.
                EXPECT_LE(boundsOf(layer).Min.y, boundsOf("Ground").Max.y);
            }
        }
    }
}

}  // namespace

/*
 * Checks timed effects on spawned objects by stepping frames and changing the time scale in
 * between. StepSeconds counts unscaled time, so frames go on running at scale 0, and whatever
 * stands still then must depend on game time. Each test sets the scale back to 1 before it waits
 * for an effect to end.
 */
#include <gtest/gtest.h>

#include "skills/effects/AutoEffects.h"
#include "skills/effects/CameraShake.h"
#include "support/Frames.h"

namespace {

TEST(AutoEffects, APauseHoldsTheMoveAndTheLifetimeButNotTheSpin) {
    const auto effect = Spawn(R"({"components": {"AutoDestroyFX": {"lifeTime": 2}, "AutoRotate": {"Speed": 10},
                                                 "AutoMoveFX": {"moveDirection": [2, -1, 0], "speed": 3}}})");
    StepSeconds(1);
    Time::SetScale(0);
    StepSeconds(3);
    ASSERT_TRUE(effect);
    // The direction is not normalised: one second at speed 3 along (2, -1, 0) gives (6, -3, 0).
    EXPECT_NEAR(glm::distance(effect->Position(), Vec3(6, -3, 0)), 0, 0.01);
    // The spin runs through the pause: 10 degrees a second over 1 + 3 seconds make 40, clockwise.
    EXPECT_NEAR(AngleOf(effect->Right()), -40, 0.01);

    Time::SetScale(1);
    // This brings game time to 1.9 of the 2 seconds of life, and the next step to 2.1.
    StepSeconds(0.9);
    EXPECT_TRUE(effect);
    StepSeconds(0.2);
    EXPECT_FALSE(effect);
}

TEST(CameraShake, JittersForItsTimeThenStandsWhereItWasAndAPauseHoldsIt) {
    const Vec3 home(4, 5, -10);
    const auto camera = Spawn(R"({"position": [4, 5, -10], "components": {"CameraShake": {}}})");
    CameraShake& shake = *camera->Get<CameraShake>();
    const auto isHome = [&] { return camera->LocalPosition() == home && camera->LocalAngle() == 0; };

    shake.Shake(9, 5);
    StepFrames(10);
    // A new shake takes the place of the one under way.
    shake.Shake(3, 0.5f);
    int shakenFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        StepFrames();
        if (isHome()) continue;
        ++shakenFrames;
        EXPECT_LE(glm::distance(camera->LocalPosition(), home), 3);
        EXPECT_GE(camera->LocalAngle(), 0);
        EXPECT_LE(camera->LocalAngle(), 3);
    }
    // Half a second is about 30 frames. The 5 seconds of the first shake would have filled all 40.
    EXPECT_NEAR(shakenFrames, 30, 1);
    EXPECT_TRUE(isHome());

    shake.Shake(3, 0.5f);
    StepFrames();
    const Vec3 held = camera->LocalPosition();
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(camera->LocalPosition(), held);
    Time::SetScale(1);
    StepSeconds(0.6);
    EXPECT_TRUE(isHome());
}

}  // namespace

#include <gtest/gtest.h>

#include "skills/effects/AutoEffects.h"
#include "support/Frames.h"

namespace {

TEST(AutoEffects, APauseHoldsTheMoveAndTheLifetimeButNotTheSpin) {
    const auto effect = Spawn(R"({"components": {"AutoDestroyFX": {"lifeTime": 2}, "AutoRotate": {"Speed": 10},
                                                 "AutoMoveFX": {"moveDirection": [2, -1, 0], "speed": 3}}})");
    StepSeconds(1);
    Time::SetScale(0);
    StepSeconds(3);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(glm::distance(effect->Position(), Vec3(6, -3, 0)), 0, 0.01);
    EXPECT_NEAR(AngleOf(effect->Right()), -40, 0.01);

    Time::SetScale(1);
    StepSeconds(0.9);
    EXPECT_TRUE(effect);
    StepSeconds(0.2);
    EXPECT_FALSE(effect);
}

}  // namespace

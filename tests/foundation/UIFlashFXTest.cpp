/*
 * Checks the flash over two rounds, in mid-sweep and at rest, against a second object without the
 * "UIFlashFX" child, which must not change size.
 */
#include <gtest/gtest.h>

#include "foundation/widgets/UIFlashFX.h"
#include "support/Frames.h"

namespace {

TEST(UIFlashFX, SweepsAndPulsesAgainAndAgainButOnlyWithItsChild) {
    const std::string effect = R"("components": {"UIFlashFX": {"Duration": 1, "Interval": 2, "DelayTime": 0.5}})";
    const Handle<SceneObject> bare = Spawn("{" + effect + "}");
    const Handle<SceneObject> button = Spawn(
        "{" + effect + R"(, "children": [{"name": "UIFlashFX", "position": [-100, 0], "components": {"Image": {}}}]})");
    const Handle<SceneObject> shine = button->Child(0);

    // With a delay of 0.5 and a duration of 1, the first sample falls halfway through the flash
    // and the second after its end at 1.5; the interval of 2 repeats this.
    for (int flash = 0; flash < 2; ++flash) {
        StepSeconds(1);
        EXPECT_NEAR(button->LocalScale().x, 1.1f, 0.01f);
        EXPECT_NEAR(shine->Get<Image>()->Tint.a, 0.8f, 0.01f);
        EXPECT_LT(shine->AnchoredPosition().x, 100);
        EXPECT_EQ(bare->LocalScale().x, 1);
        StepSeconds(1);
        EXPECT_EQ(button->LocalScale().x, 1);
        EXPECT_EQ(shine->Get<Image>()->Tint.a, 0);
        EXPECT_EQ(shine->AnchoredPosition().x, 100);
    }
}

}  // namespace

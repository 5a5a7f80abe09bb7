/*
 * Feeds the pacer uneven ticks of several display rates and counts the frames it asks for.
 */
#include <gmock/gmock.h>

#include "platform/device/FramePacer.h"

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplayAndSkipsAStall) {
    for (const int hertz : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        pacer.FramesDue(0);
        int frames = 0;
        for (int tick = 0; tick < 10 * hertz; ++tick) {
            // The swings of a millisecond cancel out in pairs, so the ticks add up to ten seconds,
            // or 600 frames.
            const int due = pacer.FramesDue(1.0 / hertz + (tick % 2 ? 0.001 : -0.001));
            ASSERT_TRUE(hertz != 60 || due == 1) << "an uneven tick must not make the picture stutter";
            frames += due;
        }
        EXPECT_NEAR(frames, 600, 1) << hertz;
        // Thirty seconds would be 1800 frames. The surplus is dropped, not owed to the next tick.
        EXPECT_EQ(pacer.FramesDue(30), FramePacer::MOST_FRAMES_AT_ONCE);
        EXPECT_LE(pacer.FramesDue(1.0 / 60), 1);
    }
}

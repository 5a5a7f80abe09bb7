#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

/// Says how many logic frames are due, so that there are 60 a second whatever the display's rate.
class FramePacer {
public:
    /// After a stall the game skips time rather than race through it.
    static constexpr int MOST_FRAMES_AT_ONCE = 4;

    int FramesDue(double elapsedSeconds) {
        // A 60 Hz display never ticks quite evenly, and the pictures would alternate between no frame and two.
        constexpr double JITTER = 0.12;
        mOwed += elapsedSeconds / Time::FIXED_STEP;
        const double due = std::floor(mOwed + JITTER);
        mOwed -= due;
        return static_cast<int>(std::min<double>(due, MOST_FRAMES_AT_ONCE));
    }

    double SecondsToNextFrame() const { return (1 - mOwed) * Time::FIXED_STEP; }

private:
    /// In frames.
    double mOwed = 1;
};

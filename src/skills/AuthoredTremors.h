#pragma once

#include "skills/BaseSkill.h"

/// The fields of a skill whose template says how its small hits and its big one shake the camera.
struct AuthoredTremors {
    float amplitudeNormalHit = 0, amplitudeBigHit = 0;
    float durationNormalHit = 0, durationBigHit = 0;

    Tremor TremorOf(bool bigHit) const {
        return bigHit ? Tremor{amplitudeBigHit, durationBigHit} : Tremor{amplitudeNormalHit, durationNormalHit};
    }
};
BOOST_DESCRIBE_STRUCT(AuthoredTremors, (), (amplitudeNormalHit, amplitudeBigHit, durationNormalHit, durationBigHit))

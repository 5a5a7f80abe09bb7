#pragma once

#include "platform/Math.h"

/// The bend of a cape, a scarf or a ponytail: two damped springs, one for its middle and a looser one for its end.
/// All directions and points are in the space of the bone from which it hangs.
class Cloth {
public:
    /// `lie` is the direction in which it was drawn, `pull` the sum of its weight and the wind, `sway` the largest
    /// bend in degrees, and `phase` any number that keeps it out of step with its neighbours.
    void Advance(float seconds, Vec2 lie, Vec2 pull, float sway, float phase);

    /// Where a point of the picture has been carried. `length` is the distance of the picture's farthest point.
    Vec2 Bend(Vec2 point, float length) const;

private:
    struct Spring {
        float Angle = 0;
        float Speed = 0;

        void Advance(float seconds, float target, float stiffness);
    };

    Spring mMiddle;
    Spring mEnd;
    float mFlutter = 0;
};

#pragma once

#include <boost/describe.hpp>

/// How a change is spread over its time. `Step` holds the old value to the end.
enum class Ease { Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutElastic };
BOOST_DESCRIBE_ENUM(Ease, Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack,
                    OutElastic)

/// The share of the change that is made at share `t` of the time. It is exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

float Eased(Ease ease, float t) {
    constexpr float PI = std::numbers::pi_v<float>;
    // Overshoots by a tenth.
    constexpr float BACK = 1.70158f;

    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(PI * t)) / 2;
        case Ease::InBack: return t * t * ((BACK + 1) * t - BACK);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * PI * 20 / 3);
    }
    return t;
}

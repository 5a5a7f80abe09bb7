/*
 * Simulates hanging cloth as two damped springs whose angles bend the points of a picture. Advance
 * turns the pull into a target angle, adds a flutter that grows with the wind, and moves both
 * springs. Bend only reads the resulting angles, so it can be called for many points per step.
 */
#include "platform/skeleton/Cloth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float LONGEST_STEP = 1.f / 30;  // the springs would gain energy over a longer one
constexpr float MIDDLE_STIFFNESS = 260;
constexpr float END_STIFFNESS = 130;
constexpr float DAMPING = 13;
constexpr float MIDDLE_PLACE = 0.4f;
constexpr float MIDDLE_SHARE = 0.8f;
constexpr float FLUTTER_SHARE = 0.055f;
constexpr float CALM_FLUTTER_SPEED = 4.5f;
constexpr float FLUTTER_SPEED_IN_WIND = 11;
constexpr float END_LAG = 1.5f;
constexpr float STRONGEST_GUST = 1.5f;

}  // namespace

void Cloth::Spring::Advance(float seconds, float target, float stiffness) {
    Speed += ((target - Angle) * stiffness - Speed * DAMPING) * seconds;
    // Uses the speed just updated; with the old speed the spring would be less stable.
    Angle += Speed * seconds;
}

void Cloth::Advance(float seconds, Vec2 lie, Vec2 pull, float sway, float phase) {
    seconds = std::min(seconds, LONGEST_STEP);
    const float limit = glm::radians(sway);
    const float turn = std::atan2(lie.x * pull.y - lie.y * pull.x, glm::dot(lie, pull));
    // Small turns pass almost unchanged and large ones approach the limit: a sway of 30 and a turn
    // of 30 degrees give about 22.8. The sway must be above 0, as it divides.
    const float target = limit * std::tanh(turn / limit);
    const float gust = std::min(glm::distance(lie, pull), STRONGEST_GUST);
    mFlutter += seconds * (CALM_FLUTTER_SPEED + FLUTTER_SPEED_IN_WIND * gust);
    const float flutter = limit * FLUTTER_SHARE * (1 + 2 * gust);
    mMiddle.Advance(seconds, target * MIDDLE_SHARE + flutter * std::sin(mFlutter + phase), MIDDLE_STIFFNESS);
    // The end follows the same wave later, so the flutter appears to run down the cloth.
    mEnd.Advance(seconds, target + flutter * std::sin(mFlutter + phase - END_LAG), END_STIFFNESS);
}

Vec2 Cloth::Bend(Vec2 point, float length) const {
    const float along = glm::length(point) / length;
    const float rising = std::min(along / MIDDLE_PLACE, 1.f);
    const float beyond = std::max(along - MIDDLE_PLACE, 0.f) / (1 - MIDDLE_PLACE);
    // At a fifth of the length, `rising` is 0.5 and the point turns by 0.75 of the middle's angle.
    // From 0.4 onwards the angle passes over to the end's, reaching it at the full length.
    const float angle = std::lerp(mMiddle.Angle * rising * (2 - rising), mEnd.Angle, beyond);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

#include "platform/skeleton/Cloth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float LongestStep = 1.f / 30;  // the springs would gain energy over a longer one
constexpr float MiddleStiffness = 260;
constexpr float EndStiffness = 130;
constexpr float Damping = 13;
constexpr float MiddlePlace = 0.4f;
constexpr float MiddleShare = 0.8f;
constexpr float FlutterShare = 0.055f;
constexpr float CalmFlutterSpeed = 4.5f;
constexpr float FlutterSpeedInWind = 11;
constexpr float EndLag = 1.5f;
constexpr float StrongestGust = 1.5f;

}  // namespace

void Cloth::Spring::Advance(float seconds, float target, float stiffness) {
    Speed += ((target - Angle) * stiffness - Speed * Damping) * seconds;
    Angle += Speed * seconds;
}

void Cloth::Advance(float seconds, Vec2 lie, Vec2 pull, float sway, float phase) {
    seconds = std::min(seconds, LongestStep);
    const float limit = glm::radians(sway);
    const float turn = std::atan2(lie.x * pull.y - lie.y * pull.x, glm::dot(lie, pull));
    const float target = limit * std::tanh(turn / limit);
    const float gust = std::min(glm::distance(lie, pull), StrongestGust);
    mFlutter += seconds * (CalmFlutterSpeed + FlutterSpeedInWind * gust);
    const float flutter = limit * FlutterShare * (1 + 2 * gust);
    mMiddle.Advance(seconds, target * MiddleShare + flutter * std::sin(mFlutter + phase), MiddleStiffness);
    mEnd.Advance(seconds, target + flutter * std::sin(mFlutter + phase - EndLag), EndStiffness);
}

Vec2 Cloth::Bend(Vec2 point, float length) const {
    const float along = glm::length(point) / length;
    const float rising = std::min(along / MiddlePlace, 1.f);
    const float beyond = std::max(along - MiddlePlace, 0.f) / (1 - MiddlePlace);
    const float angle = std::lerp(mMiddle.Angle * rising * (2 - rising), mEnd.Angle, beyond);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

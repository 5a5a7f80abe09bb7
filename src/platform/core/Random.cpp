/*
 * Draws repeatable pseudo-random numbers from a 64-bit state, with one shared generator behind the
 * free functions.
 */
#include "platform/Random.h"

namespace {

// Initialised at compile time, so other statics can draw from it while they are being set up.
constinit RandomGenerator sGame(1);

template <class V>
V InsideUnitBall(RandomGenerator& generator) {
    for (;;) {
        V point;
        // Draws points from the enclosing square or cube until one lies inside, which spreads them
        // evenly.
        for (int axis = 0; axis < V::length(); ++axis) point[axis] = generator.Float(-1, 1);
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace

std::uint64_t RandomGenerator::Next() {
    // SplitMix64.
    std::uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Int(int min, int limit) {
    if (limit <= min) return min;
    // Counted in 64 bits because limit - min can overflow an int. Int(2, 5) has a count of 3 and
    // gives 2, 3 or 4.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Float(float min, float max) {
    constexpr int FLOAT_BITS = 24;
    // A float holds 24 bits exactly, so the share is not rounded and stays below 1.
    const float share = static_cast<float>(Next() >> (64 - FLOAT_BITS)) / (1 << FLOAT_BITS);
    return min + (max - min) * share;
}

Vec2 RandomGenerator::InsideCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomGenerator::InsideSphere() {
    return InsideUnitBall<Vec3>(*this);
}

void Random::Seed(std::uint64_t seed) {
    sGame = RandomGenerator(seed);
}

int Random::Int(int min, int limit) {
    return sGame.Int(min, limit);
}

float Random::Float(float min, float max) {
    return sGame.Float(min, max);
}

Vec2 Random::InsideCircle() {
    return sGame.InsideCircle();
}

Vec3 Random::InsideSphere() {
    return sGame.InsideSphere();
}

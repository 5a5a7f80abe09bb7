#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "platform/Math.h"

/// A stream of random numbers that is the same for one seed on every machine.
class RandomGenerator {
public:
    explicit constexpr RandomGenerator(std::uint64_t seed) : mState(seed) {}

    /// From `min` up to but without `limit`; `min` when that range is empty.
    int Int(int min, int limit);
    float Float(float min, float max);
    Vec2 InsideCircle();
    Vec3 InsideSphere();

private:
    std::uint64_t Next();

    std::uint64_t mState;
};

/// The game's own stream. Whatever only affects the picture draws from another, so that drawing changes no fight.
namespace Random {

void Seed(std::uint64_t seed);
/// From `min` up to but without `limit`; `min` when that range is empty.
int Int(int min, int limit);
float Float(float min, float max);
/// A point inside the unit circle.
Vec2 InsideCircle();
/// A point inside the unit sphere.
Vec3 InsideSphere();

/// One element of a list, which must not be empty.
template <class List>
const auto& Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
    return list[Int(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random

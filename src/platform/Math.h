#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// x points right and y up, in the world and in the interface. z is depth: larger is farther away. Angles are degrees,
// counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The blend from `from` to `to`; `t` is held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Rounds to the nearest integer, halves to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}

/// The unit vector along `v`, or zero where `v` is too short to have a direction.
template <class V>
V Normalized(const V& v) {
    constexpr float SHORTEST = 0.00001f;
    const float length = glm::length(v);
    return length < SHORTEST ? V(0.0f) : v / length;
}

template <class V>
V MoveTowards(const V& from, const V& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

/// The unit vector at an angle; exact for the quarter turns.
Vec2 Direction(float degrees);

inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// A 32-bit hash of a name that is the same in every run and build.
constexpr int HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

/// Red, green, blue and straight alpha, each 0..1. Assets write it "#rrggbb", "#rrggbbaa" or as a list of numbers.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min, Max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) / 2.0f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    /// The point at a share of the width and the height: (0, 0) is `Min` and (1, 1) is `Max`.
    Vec2 At(Vec2 share) const { return Min + Size() * share; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const {
        return Min.x <= o.Max.x && o.Min.x <= Max.x && Min.y <= o.Max.y && o.Min.y <= Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 Point(Vec2 p) const { return Origin + Vector(p); }
    Vec2 Vector(Vec2 v) const { return X * v.x + Y * v.y; }
    /// The smallest axis-aligned rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// Empty when a scale of zero has flattened the plane.
    std::optional<Affine> Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }
};

/*
 * Converts angles and colour texts, and builds, measures and inverts affine transforms.
 */
#include "platform/Math.h"

#include <charconv>

Vec2 Direction(float degrees) {
    if (degrees == 0) return {1, 0};
    // Quarter turns come from a table, as the cosine of a rounded right angle is not exactly 0.
    // Masking with 3 handles negative angles: -90 gives -1, which becomes 3 and so {0, -1}.
    if (std::fmod(degrees, 90.0f) == 0) {
        const Vec2 quarters[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        return quarters[static_cast<int>(std::fmod(degrees, 360.0f) / 90) & 3];
    }
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full opacity: #102030 becomes 102030ff.
    if (!hasAlpha) bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Direction(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Adds up how far both transformed sides reach along the axes: 4 by 2 turned by 90 degrees
    // gives 2 by 4.
    return Rect::Around(Point(rect.Centre()), glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height()));
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = X.x * Y.y - Y.x * X.y;
    // Rejects zero, denormal, infinite and NaN determinants before the division.
    if (!std::isnormal(determinant)) return std::nullopt;

    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    // Vector uses the inverted axes, so they must be set first.
    inverse.Origin = -inverse.Vector(Origin);
    return inverse;
}

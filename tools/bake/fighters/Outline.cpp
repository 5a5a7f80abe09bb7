/*
 * Reads outlines from words and turns curves and ellipses into plain points, which the other
 * functions move, measure or thicken. A closed outline is a shape's edge; an open one is a line
 * for BrushStroke, which makes a closed contour of it.
 */
#include "bake/fighters/Outline.h"

#include <numbers>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/WordLines.h"

namespace Bake {
namespace {

constexpr int STEPS_PER_SPAN = 8;
constexpr int ELLIPSE_STEPS = 36;
constexpr float BRUSH_TIP_SHARE = 0.3f;

struct Knot {
    Vec2 Point;
    bool IsCorner = true;
};

// A leading "~" marks a guiding point, which bends the curve without lying on it; a bare point is
// a corner.
Knot ReadKnot(std::string_view word) {
    const bool isCorner = !word.starts_with('~');
    const std::vector<float> numbers = ParseNumbers(word.substr(isCorner ? 0 : 1));
    if (numbers.size() != 2) throw SkeletonError("a point takes two numbers");
    return {{numbers[0], numbers[1]}, isCorner};
}

Contour ReadEllipse(std::string_view word) {
    const std::vector<float> numbers = ParseNumbers(word.substr(1, word.size() - 2));
    if (!word.ends_with(')') || numbers.size() < 3 || numbers.size() > 4) {
        throw SkeletonError("an ellipse is (x,y,r) or (x,y,rx,ry)");
    }
    Contour contour;
    // Both ends are included, giving 37 points. The last meets the first, so the ring has no gap
    // when a brush follows it as an open line.
    for (int step = 0; step <= ELLIPSE_STEPS; ++step) {
        const Vec2 direction = Direction(360.f * static_cast<float>(step) / ELLIPSE_STEPS);
        // With three numbers the last is the radius for both axes; with four it is the vertical
        // one.
        contour.push_back(Vec2(numbers[0], numbers[1]) + Vec2(numbers[2], numbers.back()) * direction);
    }
    return contour;
}

/// Each guiding point shapes one quadratic span, which ends at a corner or halfway to the next guiding point.
Contour Flatten(const std::vector<Knot>& knots, bool isClosed) {
    if (knots.size() < 2) throw SkeletonError("a contour needs two points or more");
    if (!isClosed && !(knots.front().IsCorner && knots.back().IsCorner)) {
        throw SkeletonError("a line must start and end at corners");
    }
    Contour contour;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const Knot& knot = knots[i];
        // A corner needs no more than its own point, except in an open line straight after another
        // corner, where the stretch between them is divided below.
        if (knot.IsCorner && (isClosed || i == 0 || !knots[i - 1].IsCorner)) {
            contour.push_back(knot.Point);
            continue;
        }
        const auto towards = [&](const Knot& other) {
            return other.IsCorner ? other.Point : (other.Point + knot.Point) / 2.f;
        };
        // The straight stretches of a line are divided too, so that a brush can swell along them.
        const Vec2 from = towards(knots[(i + knots.size() - 1) % knots.size()]);
        const Vec2 to = knot.IsCorner ? knot.Point : towards(knots[(i + 1) % knots.size()]);
        // A guiding point stops one step short, at 7 points, because the end of its span is added
        // by the next corner or by the line after this loop. A divided straight stretch has to add
        // its own end. Its steps shorten towards it: over 64 units they fall at 15, 28, 39, 48,
        // 55, 60, 63 and 64.
        for (int step = 1; step < STEPS_PER_SPAN + (knot.IsCorner ? 1 : 0); ++step) {
            const float t = static_cast<float>(step) / STEPS_PER_SPAN;
            contour.push_back(Lerp(Lerp(from, knot.Point, t), Lerp(knot.Point, to, t), t));
        }
        if (!knot.IsCorner && !knots[(i + 1) % knots.size()].IsCorner) contour.push_back(to);
    }
    return contour;
}

}  // namespace

// Contours are separated by "|", and each may be preceded by ellipses without a separator.
Outline ReadOutline(Words& words, bool isClosed) {
    Outline outline;
    do {
        while (words.Peek().starts_with('(')) outline.push_back(ReadEllipse(words.Take()));
        // Ellipses alone are enough. With no words at all, Flatten raises the error.
        if (words.IsEmpty() && !outline.empty()) break;
        std::vector<Knot> knots;
        while (!words.IsEmpty() && words.Peek() != "|") knots.push_back(ReadKnot(words.Take()));
        outline.push_back(Flatten(knots, isClosed));
    } while (words.TakeIf("|"));
    return outline;
}

Outline Transformed(Outline outline, const Affine& map) {
    for (Contour& contour : outline) {
        for (Vec2& point : contour) point = map.Point(point);
    }
    return outline;
}

// Needs a point in the first contour. Starting there, and not at zero, keeps the origin out of the
// box.
Rect BoundsOf(const Outline& outline) {
    Rect bounds{outline.front().front(), outline.front().front()};
    for (const Contour& contour : outline) {
        for (const Vec2& point : contour) bounds = Joined(bounds, {point, point});
    }
    return bounds;
}

Outline BrushStroke(const Outline& lines, float width) {
    Outline strokes;
    for (const Contour& line : lines) {
        const std::size_t last = line.size() - 1;
        // One side fills the first half forwards and the other the second half backwards, so the
        // points run around the stroke.
        Contour& stroke = strokes.emplace_back(2 * line.size());
        for (std::size_t i = 0; i <= last; ++i) {
            const Vec2 along = Normalized(line[std::min(i + 1, last)] - line[i == 0 ? 0 : i - 1]);
            const float swell = std::sin(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(last));
            // A width of 10 gives 1.5 to each side at the tips and 5 in the middle.
            const Vec2 side = Vec2(-along.y, along.x) * width / 2.f * std::lerp(BRUSH_TIP_SHARE, 1.f, swell);
            stroke[i] = line[i] + side;
            stroke[stroke.size() - 1 - i] = line[i] - side;
        }
    }
    return strokes;
}

}  // namespace Bake

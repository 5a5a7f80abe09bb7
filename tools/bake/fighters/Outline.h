#pragma once

#include <vector>

#include "platform/Math.h"

class Words;

namespace Bake {

/// A curve, flattened to points.
using Contour = std::vector<Vec2>;
using Outline = std::vector<Contour>;

/// Reads the rest of a line as contours with "|" between them. "x,y" is a corner, "~x,y" a point that the curve is
/// drawn towards, and "(x,y,r)" or "(x,y,rx,ry)" a whole ellipse.
Outline ReadOutline(Words& words, bool isClosed);

Outline Transformed(Outline outline, const Affine& map);
Rect BoundsOf(const Outline& outline);

/// The closed shape of a brush stroke along each open contour, thin at both ends.
Outline BrushStroke(const Outline& lines, float width);

/// The smallest rectangle around both.
inline Rect Joined(const Rect& first, const Rect& second) {
    return {glm::min(first.Min, second.Min), glm::max(first.Max, second.Max)};
}

}  // namespace Bake

#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/fighters/Outline.h"

namespace Bake {

/// How a shape is drawn. The first three are bodies: inked, shaded, and casting a shadow on what lies under them.
enum class ShapeKind {
    Solid,
    /// Without ink above y = 0, where it grows out of the limb before it.
    Open,
    /// With only a thin line above y = 0.
    Socket,
    /// These three lie on a body, are cut to it and share its shading: with a line, without one, and a deeper shadow.
    Paint,
    Tone,
    Shade,
    /// These three are unshaded: without a line, with one, and with a halo.
    Flat,
    Spot,
    Glow,
};

constexpr bool IsBody(ShapeKind kind) {
    return kind <= ShapeKind::Socket;
}

constexpr bool LiesOnBody(ShapeKind kind) {
    return kind >= ShapeKind::Paint && kind <= ShapeKind::Shade;
}

/// In its bone's space, but with y pointing down, as drawings have it.
struct Shape {
    ShapeKind Kind = ShapeKind::Solid;
    Vec4 Fill{1};
    Outline Edge;
    /// The paint, tones and shades on a body.
    std::vector<Shape> Coats;

    bool operator==(const Shape&) const = default;
};

/// The shapes of one picture, back to front.
using Drawing = std::vector<Shape>;

/// One fighter at one power level: what it adds to the shared rig.
struct Look {
    struct Drape {
        float Sway = 0;
        float Hang = 0;
    };

    /// By slot, then by variant. The variant "" serves for every variant that has no drawing of its own.
    std::map<std::string, std::map<std::string, Drawing>> Drawings;
    std::map<std::string, Drape> Drapes;
    std::map<std::string, Vec2> BoneShifts;
    /// Lines of the skeleton's text form that replace shared poses, such as the stance.
    std::string Poses;
    float Size = 1;
    int LevelCount = 1;
};

}  // namespace Bake

#pragma once

#include "platform/Scene.h"
#include "platform/render/Drawable.h"

/// Fills its object's rectangle with its tint, except for a soft pool of light around each spotlight that is shown.
/// The pools lie in the canvas, so shades that touch each other join without a seam.
class SpotlightShade final : public Drawable {
public:
    std::vector<Handle<SceneObject>> Spotlights;
    /// How far beyond a spotlight's rectangle it stays clear, and how far it then takes to darken.
    float Margin = 24, Feather = 72;

    void Draw(Painter& painter) const override;

private:
    float DarknessAt(Vec2 canvasPoint) const;
};
BOOST_DESCRIBE_STRUCT(SpotlightShade, (Drawable), (Spotlights, Margin, Feather))

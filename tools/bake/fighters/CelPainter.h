#pragma once

#include "bake/art/Raster.h"
#include "bake/fighters/Look.h"

namespace Bake {

struct CelPicture {
    Raster Texels;
    /// What the texels cover, in the bone's space with y up.
    Rect Area;
};

/// Inks and shades a drawing, lit from above and in front. `density` is texels per drawn unit.
CelPicture PaintCel(const Drawing& drawing, float density);

}  // namespace Bake

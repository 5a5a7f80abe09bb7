#pragma once

#include <string_view>

#include "bake/fighters/Figure.h"
#include "platform/skeleton/PosedSkeleton.h"

namespace Bake {

/// A figure caught at one moment of an animation. Its measures are the skeleton object's units.
class Portrait {
public:
    /// The figure and its pictures must outlive the portrait.
    Portrait(const SkeletonData& figure, const PictureSet& pictures, std::string_view animation, float time);

    Vec2 PlaceOf(std::string_view bone) const;
    Rect Bounds() const;
    /// `density` is texels per unit. The result is sharpest when the pictures have twice as many.
    Raster Paint(const Rect& area, float density) const;

private:
    const PictureSet& mPictures;
    PosedSkeleton mSkeleton;
    std::vector<SkeletonQuad> mQuads;
};

}  // namespace Bake

#pragma once

#include "platform/render/Drawable.h"
#include "platform/skeleton/SkeletonAsset.h"

class SkeletonAnimation;

/// A still of a skeleton, for after-images. It stays where the skeleton stood, wherever its own object goes, and may
/// outlive the skeleton. With the `Silhouette` finish it is a flat shape in its tint.
class SkeletonSnapshot final : public Drawable {
public:
    /// Replaces the previous still and reuses its memory.
    void Capture(const SkeletonAnimation& skeleton);
    void Draw(Painter& painter) const override;

private:
    SkeletonAsset mSkeleton;
    std::vector<SkeletonQuad> mQuads;
    Affine mPlacement;
};
BOOST_DESCRIBE_STRUCT(SkeletonSnapshot, (Drawable), ())

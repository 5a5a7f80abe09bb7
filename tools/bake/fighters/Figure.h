#pragma once

#include <string>
#include <vector>

#include "bake/art/Raster.h"
#include "bake/fighters/Wardrobe.h"
#include "platform/skeleton/SkeletonData.h"

namespace Bake {

/// The pictures of one fighter. Each drawing is painted once, however many limbs and power levels show it.
class PictureSet {
public:
    struct Entry {
        Drawing Source;
        PictureData Data;
        Raster Texels;
    };

    /// Sprites are named by `prefix` and a number. `density` is texels per drawn unit.
    PictureSet(std::string prefix, float density) : mPrefix(std::move(prefix)), mDensity(density) {}

    const PictureData& Add(const Drawing& drawing);
    const std::vector<Entry>& Entries() const { return mEntries; }
    const Raster& TexelsOf(const PictureData& picture) const;

private:
    std::string mPrefix;
    float mDensity;
    std::vector<Entry> mEntries;
};

/// The shared rig dressed in a look, with the animations of the given files. Every slot gets the attachment "worn".
SkeletonData BuildFigure(const Look& look, const Wardrobe::Part& rig, const std::vector<Wardrobe::Part>& animations,
                         PictureSet& pictures);

}  // namespace Bake

#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/art/Raster.h"

namespace Bake {

class JobFiles;

inline constexpr int MAX_PAGE_SIZE = 2048;
/// Each sprite's edge is repeated this many texels outwards, so that filtering never picks up a neighbour.
inline constexpr int EXTRUDED_EDGE = 4;
inline constexpr int MAX_SPRITE_SIZE = MAX_PAGE_SIZE - 2 * EXTRUDED_EDGE;

/// A drawn sprite on its way into an atlas. Its measures are in pixels, however many texels the picture has.
struct AtlasSprite {
    /// What the game asks for, such as "UI/Kit/Panel". It starts with the atlas's folder.
    std::string Path;
    Raster Picture;
    std::array<double, 2> Size{};
    /// From the bottom left.
    std::array<double, 2> Pivot{};
    /// Left, bottom, right and top of a nine-slice.
    std::array<double, 4> Border{};
    double PixelsPerUnit = 1;
    /// Sprites of different groups never share a page, so that drawing one group does not load another.
    int PageGroup = 0;
    /// Drawn in markedly fewer texels than pixels, or than the rest of its sheet: a soft picture that is shown
    /// stretched. Such sprites have pages of their own, which the display keeps without smaller levels.
    bool IsSoft = false;
};

/// Packs the sprites and writes Art/<folder>.atlas with its pages Art/<folder>.0.png, Art/<folder>.1.png and so on, and
/// the numbers of the pages of soft sprites.
void WriteAtlas(JobFiles& files, const std::string& folder, const std::vector<AtlasSprite>& sprites);

}  // namespace Bake

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/art/Atlas.h"

namespace Bake {

/// Returns the text of another file, given its path below assets/.
using SvgReader = std::function<std::string(const std::string&)>;

/// Draws the sprites of one SVG document. A plain document is the sprite `path`. One whose root has <symbol> children
/// is a sheet: each is the sprite "<path>/<id>", and they share the document's definitions and style.
///
/// The viewBox gives the size in pixels. These attributes are read from the symbol, or else from the root:
/// data-pivot="x y" (viewBox coordinates; the centre by default), data-border="left bottom right top",
/// data-ppu (pixels per world unit) and data-scale (texels per pixel). A symbol drawn at under three quarters of the
/// texels of a pixel, or of its sheet, is soft (see `AtlasSprite::IsSoft`).
///
/// <defs data-include="Art/UI/Icons.svg"/> below the root borrows that file's style, definitions and symbols, fetched
/// with `read`. Includes do not nest.
std::vector<AtlasSprite> DrawSvgSprites(std::string_view svg, const std::string& path, const SvgReader& read = {});

}  // namespace Bake

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

namespace Bake {

/// A colour that is already multiplied by its alpha.
struct Texel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Texel&) const = default;
};

/// A picture in memory, rows from the top. It starts out clear.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height) : mWidth(width), mHeight(height), mTexels(static_cast<std::size_t>(width) * height) {}

    /// Draws an SVG document with its viewBox fitted to `width` by `height` texels. Throws if it is malformed.
    static Raster FromSvg(std::string_view svg, int width, int height);
    /// What `draw` leaves on a clear surface of that size.
    static Raster FromCairo(int width, int height, const std::function<void(cairo_t*)>& draw);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Texel& At(int x, int y) { return mTexels[static_cast<std::size_t>(y) * mWidth + x]; }
    const Texel& At(int x, int y) const { return mTexels[static_cast<std::size_t>(y) * mWidth + x]; }

    /// The bytes of a PNG file that holds the texels as they are: premultiplied.
    std::string ToPng() const;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Texel> mTexels;
};

}  // namespace Bake

/*
 * Draws SVG documents or cairo commands into a Raster and encodes a Raster as PNG. FromSvg parses
 * with librsvg and passes a callback to FromCairo, which lets cairo paint into a buffer of its own
 * and then converts the words to texels. Errors throw, even from inside the callback, and the
 * smart pointers release the C objects on the way.
 */
#include "bake/art/Raster.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include "bake/art/Fonts.h"
#include "platform/Bytes.h"

namespace Bake {
namespace {

// Takes over the error and frees it once the exception has copied its message. Null is allowed and
// gives the general message.
[[noreturn]] void Throw(GError* raw) {
    const std::unique_ptr<GError, decltype(&g_error_free)> error(raw, g_error_free);
    throw std::runtime_error(error ? error->message : "the SVG cannot be drawn");
}

// Cairo keeps a pixel in one native-endian word with alpha on top, so shifting works for either
// byte order: 0x80402010 gives R 64, G 32, B 16 and A 128.
Texel FromCairoWord(std::uint32_t argb) {
    const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

}  // namespace

Raster Raster::FromSvg(std::string_view svg, int width, int height) {
    UseGameFontsOnly();

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error), g_object_unref);
    if (!document) Throw(error);

    return FromCairo(width, height, [&](cairo_t* cairo) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        if (!rsvg_handle_render_document(document.get(), cairo, &viewport, &error)) Throw(error);
    });
}

Raster Raster::FromCairo(int width, int height, const std::function<void(cairo_t*)>& draw) {
    if (width <= 0 || height <= 0) throw std::runtime_error(fmt::format("cannot draw {}x{} texels", width, height));
    // Zeroed words are the clear surface. They are declared before the surface that points into
    // them, and so outlive it.
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, width,
                                            height, width * static_cast<int>(sizeof(std::uint32_t))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    draw(cairo.get());
    // Cairo may hold drawing back, so the words are complete only after a flush.
    cairo_surface_flush(surface.get());

    Raster raster(width, height);
    for (std::size_t i = 0; i < words.size(); ++i) raster.mTexels[i] = FromCairoWord(words[i]);
    return raster;
}

std::string Raster::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = mWidth;
    image.height = mHeight;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound, so one write is enough; it sets `size` to the real length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, mTexels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot encode a PNG: {}", image.message));
    }
    png.resize(size);
    return png;
}

}  // namespace Bake

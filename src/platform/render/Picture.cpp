#include "platform/render/Picture.h"

#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>

namespace {

constexpr int CHANNELS = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Picture Picture::Blank(glm::ivec2 size) {
    Picture picture{size, std::vector<std::uint8_t>(std::size_t{CHANNELS} * size.x * size.y)};
    for (std::size_t alpha = CHANNELS - 1; alpha < picture.Pixels.size(); alpha += CHANNELS)
        picture.Pixels[alpha] = 255;
    return picture;
}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return {{surface->w, surface->h}, {pixels, pixels + std::ptrdiff_t{surface->pitch} * surface->h}};
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, Size.x, Size.y, 0, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface) std::ranges::copy(Pixels, static_cast<std::uint8_t*>(surface->pixels));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

void Picture::Paste(const Picture& part, glm::ivec2 topLeft) {
    for (int row = 0; row < part.Size.y; ++row) {
        std::copy_n(&part.Pixels[std::size_t{CHANNELS} * row * part.Size.x], CHANNELS * part.Size.x,
                    &Pixels[std::size_t{CHANNELS} * ((topLeft.y + row) * Size.x + topLeft.x)]);
    }
}

#include "platform/render/Picture.h"

#include <fmt/format.h>
#include <png.h>

namespace {

constexpr int CHANNELS = 4;

}  // namespace

Picture Picture::Blank(glm::ivec2 size) {
    Picture picture{size, std::vector<std::uint8_t>(std::size_t{CHANNELS} * size.x * size.y)};
    for (std::size_t alpha = CHANNELS - 1; alpha < picture.Pixels.size(); alpha += CHANNELS)
        picture.Pixels[alpha] = 255;
    return picture;
}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        Picture picture{{png.width, png.height}, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
        if (png_image_finish_read(&png, nullptr, picture.Pixels.data(), 0, nullptr)) return picture;
    }
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), png.message));
}

void Picture::SavePng(const std::filesystem::path& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(Size.x),
                  .height = static_cast<png_uint_32>(Size.y),
                  .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&png, file.c_str(), 0, Pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), png.message));
    }
}

void Picture::Paste(const Picture& part, glm::ivec2 topLeft) {
    for (int row = 0; row < part.Size.y; ++row) {
        std::copy_n(&part.Pixels[std::size_t{CHANNELS} * row * part.Size.x], CHANNELS * part.Size.x,
                    &Pixels[std::size_t{CHANNELS} * ((topLeft.y + row) * Size.x + topLeft.x)]);
    }
}

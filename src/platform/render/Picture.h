#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/Math.h"

/// RGBA pixels in memory, the top row first.
struct Picture {
    glm::ivec2 Size;
    std::vector<std::uint8_t> Pixels;

    /// Opaque black.
    static Picture Blank(glm::ivec2 size);
    /// Both throw a message that names the file.
    static Picture LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    /// Copies a picture into this one, which must have room for it.
    void Paste(const Picture& part, glm::ivec2 topLeft);
};

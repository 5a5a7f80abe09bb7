#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/Math.h"

/// RGBA pixels in memory, the top row first.
struct Picture {
    glm::ivec2 Size;
    std::vector<std::uint8_t> Pixels;

    /// Opaque black.
    static Picture Blank(glm::ivec2 size);
    /// These throw a message that names the file.
    static Picture LoadPng(const std::filesystem::path& file);
    /// The picture in a file, in fewer pixels on either side (none more): it is shrunk row by row as it is read, so
    /// that it is never whole in memory.
    static Picture LoadPng(const std::filesystem::path& file, const std::function<glm::ivec2(glm::ivec2)>& sizeFor);
    void SavePng(const std::filesystem::path& file) const;

    /// Copies a picture into this one, which must have room for it.
    void Paste(const Picture& part, glm::ivec2 topLeft);
    /// The same picture in fewer pixels, none more on either side: each is the average of what it covers.
    Picture Shrunk(glm::ivec2 size) const;
};

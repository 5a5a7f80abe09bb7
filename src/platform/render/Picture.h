#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "platform/Math.h"

/// RGBA pixels in memory, the top row first.
struct Picture {
    /// Given a picture's own size, the size to read it in.
    using SizeFor = std::function<glm::ivec2(glm::ivec2)>;
    /// Takes a row of pixels as it is read, by its place from the top.
    using RowSink = std::function<void(int, std::span<const std::uint8_t>)>;

    glm::ivec2 Size;
    std::vector<std::uint8_t> Pixels;

    /// Opaque black.
    static Picture Blank(glm::ivec2 size);
    /// These throw a message that names the file.
    static Picture LoadPng(const std::filesystem::path& file);
    /// The picture in a file, in fewer pixels on either side (none more): it is shrunk row by row as it is read, so
    /// that it is never whole in memory.
    static Picture LoadPng(const std::filesystem::path& file, const SizeFor& sizeFor);
    /// Reads the picture in a file as `LoadPng` does, but hands each row to `take` instead of keeping it.
    static void StreamPng(const std::filesystem::path& file, const SizeFor& sizeFor, const RowSink& take);
    void SavePng(const std::filesystem::path& file) const;

    /// Copies a picture into this one, which must have room for it.
    void Paste(const Picture& part, glm::ivec2 topLeft);
    /// The same picture in fewer pixels, none more on either side: each is the average of what it covers.
    Picture Shrunk(glm::ivec2 size) const;
};

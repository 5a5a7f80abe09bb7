#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

/// Pixels to draw from, as premultiplied RGBA: an atlas page, which only the display ever reads from its file, or a
/// picture that is made while the game runs. Textures live as long as the process.
struct Texture {
    /// Below the asset root; empty if the texture is made in `Pixels`: white, with one byte of coverage each.
    std::string File;
    glm::ivec2 Size;
    std::vector<std::uint8_t> Pixels;
    /// The rows of `Pixels` that the display has not seen yet: the first, and the one after the last.
    mutable glm::ivec2 ChangedRows;
    /// A page of soft pictures, which are only ever shown stretched and so need no smaller levels.
    bool IsSoft = false;
};

/// The textures that are about to be drawn. The display takes them off the list and loads them.
std::vector<const Texture*>& WantedTextures();

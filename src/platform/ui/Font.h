#pragma once

#include <boost/describe.hpp>

#include "platform/render/Texture.h"

enum class Font { Display, Body, BodyBold };
BOOST_DESCRIBE_ENUM(Font, Display, Body, BodyBold)

/// The measures and the pictures of letters. Lengths are in ems: shares of the font size.
namespace Fonts {

float CapHeight(Font font);
/// From one letter's origin to the next one's.
float Advance(Font font, char32_t letter, char32_t next);

struct Glyph {
    /// From the letter's origin on the baseline. It is empty when there is nothing to draw.
    Rect Bounds;
    Rect Texels;
};

/// A letter, grown by `outline` on every side, from a picture that is sharp at `pixels` to the em.
Glyph Picture(Font font, char32_t letter, float pixels, float outline);
const Texture& Page();
/// To be called between two pictures: starts the page afresh if it has run full.
void Recycle();

}  // namespace Fonts

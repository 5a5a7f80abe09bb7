#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

/// Where a partly filled image begins. `Radial` sweeps clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };
BOOST_DESCRIBE_ENUM(FillFrom, Left, Right, Bottom, Top, Radial)

/// How a picture takes a rectangle of another shape.
enum class ImageFit {
    /// As a nine-slice, if the sprite has a border.
    Stretch,
    /// Whole and undistorted.
    Contain,
    /// Undistorted, cropped to the rectangle.
    Cover,
    /// Repeated at its own size.
    Tile,
};
BOOST_DESCRIBE_ENUM(ImageFit, Stretch, Contain, Cover, Tile)

/// A picture that fills its object's rectangle, or without one a solid colour.
class Image final : public Drawable {
public:
    Sprite Picture;
    ImageFit Fit = ImageFit::Stretch;
    /// Scales the borders of a nine-slice, and tiles.
    float DetailScale = 1;
    /// Shades the image from `Tint` at the top to this at the bottom. The alpha of `Tint` fades both.
    std::optional<Color> BottomTint;
    /// How far the image leans to the right for each unit of height.
    float Slant = 0;
    FillFrom Fill = FillFrom::Left;
    float FillAmount = 1;
    /// Fingers on this rectangle reach nothing behind it, even where it is clear.
    bool BlocksInput = false;

    void Draw(Painter& painter) const override;

private:
    void DrawWhole(Painter& painter, const Rect& rect) const;
    void DrawSlices(Painter& painter, const Rect& rect) const;
    void DrawRadial(Painter& painter, const Rect& rect) const;
    Color TintAt(float heightShare) const;
};
BOOST_DESCRIBE_STRUCT(Image, (Drawable), (Picture, Fit, DetailScale, BottomTint, Slant, Fill, FillAmount, BlocksInput))

#pragma once

#include "platform/render/Drawable.h"
#include "platform/ui/RichText.h"

enum class Align { Left, Centre, Right };
BOOST_DESCRIBE_ENUM(Align, Left, Centre, Right)

enum class VerticalAlign { Bottom, Middle, Top };
BOOST_DESCRIBE_ENUM(VerticalAlign, Bottom, Middle, Top)

/// Rich text (see `RichText`) inside its object's rectangle. Text that would not fit shrinks; along an axis on which
/// the rectangle has no size, there is no limit.
class Label final : public Drawable {
public:
    std::string Text;
    Font Face = Font::Display;
    float FontSize = 48;
    Align Alignment = Align::Centre;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wrap = false;
    /// Makes the object as wide as its text, for a row that holds it.
    bool FitWidth = false;
    /// In ems, like the three that follow.
    float LineHeight = 1.15f;
    float LetterSpacing = 0;
    float Outline = 0;
    /// How far a copy in the outline's colour lies below the text.
    float Shadow = 0;
    Color OutlineColor = Color::Black();
    /// Shades each letter from `Tint` at its top to this at its foot. The alpha of `Tint` fades everything.
    std::optional<Color> BottomTint;
    /// How far the letters lean to the right for each unit of height.
    float Slant = 0;

    /// The address of the link at a point of the canvas, if there is one.
    std::optional<std::string> LinkAt(Vec2 point) const;
    /// How much the text had to shrink: 1 if it fits as it is.
    float Shrinkage() const { return Typeset().Scale; }
    /// Where the letters stand on the canvas: from the foot of the last line to the top of the capitals of the first,
    /// and as wide as the longest line. Empty text takes no room.
    Rect TextRect() const;
    void Draw(Painter& painter) const override;

private:
    /// All but the text that the letters' places depend on.
    struct Layout {
        Font Face{};
        float FontSize = 0;
        Align Alignment{};
        bool Wrap = false;
        float LineHeight = 0, LetterSpacing = 0;
        Vec2 Room{-1};
        bool operator==(const Layout&) const = default;
    };
    struct Block {
        std::string Text;
        Layout Settings;
        RichText Letters;
        Vec2 Size;
        float Scale = 1;
    };

    void OnLateFrame() override;
    const Block& Typeset() const;
    Affine BlockToLocal() const;
    void DrawLetters(Painter& painter, float outline, float drop, bool isInk) const;

    mutable Block mBlock;
};
BOOST_DESCRIBE_STRUCT(Label, (Drawable),
                      (Text, Face, FontSize, Alignment, Vertical, Wrap, FitWidth, LineHeight, LetterSpacing, Outline,
                       Shadow, OutlineColor, BottomTint, Slant))

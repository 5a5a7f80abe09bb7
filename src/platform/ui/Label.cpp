/*
 * Typesets rich text into a cached block, shrinks that block to fit the object's rectangle and
 * draws it letter by letter. Measuring, link lookup and drawing go through Typeset, which does its
 * work again only when the text or a setting that moves letters has changed. BlockToLocal then
 * carries the block, whose origin is its top left corner with y upwards, into the object.
 */
#include "platform/ui/Label.h"

#include "platform/render/Painter.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Label)

namespace {

/// Each of the two alignments has three values, from one side through the middle to the other.
template <class E>
float Share(E alignment) {
    // Relies on the order of the enumerators: Left and Bottom give 0, the middle 0.5, Right and
    // Top 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void Label::OnLateFrame() {
    if (FitWidth) Object().SetSize({Typeset().Size.x * Typeset().Scale, Object().Size().y});
}

const Label::Block& Label::Typeset() const {
    constexpr float REWRAP_STEP = 0.95f, SMALLEST_REWRAP = 0.3f;

    Vec2 room = Object().Size();
    // With FitWidth the object's width is a result of the text, so last frame's width must not
    // limit it.
    if (room.x <= 0 || FitWidth) room.x = INFINITY;
    if (room.y <= 0) room.y = INFINITY;
    const Layout layout{Face, FontSize, Alignment, Wrap, LineHeight, LetterSpacing, room};
    // A fresh mBlock never matches, as its room is -1 and the room here is above zero.
    if (mBlock.Text == Text && mBlock.Settings == layout) return mBlock;

    mBlock = {Text, layout, RichText::Parse(Text, Face, FontSize)};
    // Lines may be wider than the room because the block is shrunk afterwards: at scale 0.95 a
    // room of 190 takes lines of 200. The first scale at which the block fits wins; once the scale
    // is below 0.3, the block is shrunk as far as it needs.
    for (float scale = 1;; scale *= REWRAP_STEP) {
        const float maxWidth = Wrap ? room.x / scale : INFINITY;
        mBlock.Size = mBlock.Letters.Typeset({maxWidth, Share(Alignment), LineHeight, LetterSpacing});
        const Vec2 fit = room / glm::max(mBlock.Size, Vec2(1));
        mBlock.Scale = std::min({scale, fit.x, fit.y});
        if (!Wrap || mBlock.Scale == scale || scale < SMALLEST_REWRAP) return mBlock;
    }
}

Affine Label::BlockToLocal() const {
    const Block& block = Typeset();
    const Vec2 share(Share(Alignment), Share(Vertical));
    // A centred block of 200 by 40 starts 100 to the left of the rectangle's middle and 20 above
    // it.
    const Vec2 topLeft = Object().LocalRect().At(share) + block.Size * block.Scale * Vec2(-share.x, 1 - share.y);
    return Affine::From(topLeft, 0, Vec2(block.Scale));
}

Rect Label::TextRect() const {
    const Vec2 size = Typeset().Size;
    return (Object().LocalToWorld() * BlockToLocal()).Bounds({{0, -size.y}, {size.x, 0}});
}

std::optional<std::string> Label::LinkAt(Vec2 point) const {
    // Generous, since it is for fingers.
    constexpr float REACH_BELOW = 0.5f, REACH_ABOVE = 1.1f;

    const std::optional<Affine> toBlock = (Object().LocalToWorld() * BlockToLocal()).Inverse();
    const RichText& text = Typeset().Letters;
    for (const RichText::Letter& letter : text.Letters) {
        const Rect box{letter.Position - Vec2(0, REACH_BELOW * letter.Size),
                       letter.Position + Vec2(letter.Advance, REACH_ABOVE * letter.Size)};
        if (toBlock && letter.Link >= 0 && box.Contains(toBlock->Point(point))) return text.Links[letter.Link];
    }
    return std::nullopt;
}

void Label::Draw(Painter& painter) const {
    if (Text.empty() || Tint.a * painter.Opacity <= 0) return;
    painter.Model = painter.Model * BlockToLocal();
    const Vec2 size = Typeset().Size;
    if (painter.IsHidden({Vec2(0, -size.y) - FontSize, Vec2(size.x, 0) + FontSize})) return;

    // DrawLetters uses Tint at full alpha, so its fading enters only once, here.
    painter.Opacity *= Tint.a;
    if (Shadow > 0) DrawLetters(painter, Outline, Shadow, true);
    if (Outline > 0) DrawLetters(painter, Outline, 0, true);
    DrawLetters(painter, 0, 0, false);
}

void Label::DrawLetters(Painter& painter, float outline, float drop, bool isInk) const {
    const float pixelsPerUnit = painter.PixelsPerUnit();
    const Affine block = painter.Model;
    const float middle = Fonts::CapHeight(Face) / 2;
    for (const RichText::Letter& letter : Typeset().Letters.Letters) {
        if (letter.Code <= ' ') continue;
        const Fonts::Glyph glyph = Fonts::Picture(letter.Face, letter.Code, letter.Size * pixelsPerUnit, outline);
        if (glyph.Bounds.Width() <= 0) continue;

        const Color top = isInk ? OutlineColor : letter.Tint.value_or(Tint.WithAlpha(1));
        const Color bottom = isInk || letter.Tint ? top : BottomTint.value_or(top);
        // Moves the letter back by its lean at half the capitals' height, so that it slants about
        // its middle.
        const Vec2 origin = letter.Position - Vec2(Slant * middle, drop) * letter.Size;
        painter.Model = block * Affine{{letter.Size, 0}, {Slant * letter.Size, letter.Size}, origin};
        painter.Quad(&Fonts::Page(), glyph.Bounds, glyph.Texels, top, bottom);
    }
    painter.Model = block;
}

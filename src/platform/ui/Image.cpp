/*
 * Draws a picture, or a plain rectangle if there is none, in whole or in part. Draw leans the
 * painter's model, then sends a partial fill through a clip, so that the picture is cut off rather
 * than squeezed. DrawWhole places the picture by its fit, and a stretched one is drawn in up to
 * nine slices. Each clip is undone with its own mark before the next is set.
 */
#include "platform/ui/Image.h"

#include "platform/render/Painter.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Image)

namespace {

Rect FilledShare(FillFrom from, float amount) {
    switch (from) {
        case FillFrom::Right: return {{1 - amount, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, amount}};
        case FillFrom::Top: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

}  // namespace

void Image::Draw(Painter& painter) const {
    const Rect rect = Object().LocalRect();
    if (FillAmount <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;
    // Shears about the middle height, so that the centre stays where it is while top and bottom
    // move opposite ways.
    painter.Model = painter.Model * Affine{{1, 0}, {Slant, 1}, {-Slant * rect.Centre().y, 0}};

    if (FillAmount >= 1) return DrawWhole(painter, rect);
    if (Fill == FillFrom::Radial) return DrawRadial(painter, rect);

    const Rect share = FilledShare(Fill, FillAmount);
    const Vec2 outline[] = {rect.At(share.Min), rect.At({share.Max.x, share.Min.y}), rect.At(share.Max),
                            rect.At({share.Min.x, share.Max.y})};
    const std::size_t mark = painter.Clip(outline);
    DrawWhole(painter, rect);
    painter.RestoreClip(mark);
}

void Image::DrawRadial(Painter& painter, const Rect& rect) const {
    // A clip is convex, so the sweep is drawn a quarter at a time.
    const float reach = rect.Width() + rect.Height();
    const float sweep = FillAmount * 360;
    // Goes clockwise from the top: a fill of 0.6 sweeps 216 degrees, in wedges of 90, 90 and 36.
    for (float from = 0; from < sweep; from += 90) {
        // The far edge of a full wedge comes as near as 0.7 of the reach, while the corners are at
        // most half of it away, so no corner is cut off.
        const Vec2 wedge[] = {rect.Centre(), rect.Centre() + Direction(90 - from) * reach,
                              rect.Centre() + Direction(90 - std::min(from + 90, sweep)) * reach};
        const std::size_t mark = painter.Clip(wedge);
        DrawWhole(painter, rect);
        painter.RestoreClip(mark);
    }
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    if (!Picture) return painter.Quad(nullptr, rect, {}, Tint, TintAt(0));

    const Vec2 scales = rect.Size() / Picture->Size;
    const Rect& texels = Picture->Texels;
    switch (Fit) {
        case ImageFit::Stretch: return DrawSlices(painter, rect);
        case ImageFit::Tile: return painter.Tile(Picture, rect, scales / DetailScale, {}, Tint);
        case ImageFit::Contain: {
            // The smaller scale fits the whole picture in: 100 by 50 in a square of 200 has scales
            // 2 and 4, and is drawn 200 by 100.
            const Rect inside = Rect::Around(rect.Centre(), Picture->Size * std::min(scales.x, scales.y));
            return painter.Quad(Picture->Page, inside, texels, Tint, TintAt(0));
        }
        case ImageFit::Cover: {
            // The larger scale fills the rectangle, and the excess is cropped evenly from the
            // texels. For that same picture and square, the middle half of its width is shown at
            // full height.
            const Rect cropped = Rect::Around(texels.Centre(), texels.Size() * scales / std::max(scales.x, scales.y));
            return painter.Quad(Picture->Page, rect, cropped, Tint, TintAt(0));
        }
    }
}

void Image::DrawSlices(Painter& painter, const Rect& rect) const {
    const Vec2 low(Picture->Border.x, Picture->Border.y), high(Picture->Border.z, Picture->Border.w);
    // Borders that do not fit shrink together.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1));
    // Borders of 40 and 40 in a width of 60 give 0.75, so each shrinks to 30 and the middle column
    // vanishes. The floor of 1 above avoids dividing by zero when there are no borders.
    const float scale = std::min({DetailScale, room.x, room.y});
    const Vec2 cuts[] = {Vec2(0), low * scale / rect.Size(), 1.0f - high * scale / rect.Size(), Vec2(1)};
    const Vec2 sourceCuts[] = {Vec2(0), low / Picture->Size, 1.0f - high / Picture->Size, Vec2(1)};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Rect& whole, const Vec2* at) {
                return Rect{whole.At({at[column].x, at[row].y}), whole.At({at[column + 1].x, at[row + 1].y})};
            };
            const Rect part = cell(rect, cuts);
            if (part.Width() <= 0 || part.Height() <= 0) continue;
            // Each slice takes the tints of its own top and bottom edge, so the gradient runs
            // unbroken through the three rows.
            painter.Quad(Picture->Page, part, cell(Picture->Texels, sourceCuts), TintAt(cuts[row + 1].y),
                         TintAt(cuts[row].y));
        }
    }
}

Color Image::TintAt(float heightShare) const {
    // The bottom's alpha is multiplied by that of Tint, so fading Tint fades both ends: 0.5 under
    // a Tint of 0.4 gives 0.2.
    return BottomTint ? Lerp(BottomTint->WithAlpha(BottomTint->a * Tint.a), Tint, heightShare) : Tint;
}

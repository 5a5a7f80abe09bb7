/*
 * Plays an animation up to one moment, keeps the quads of that pose and paints them without a
 * graphics card. The constructor does all the posing; the other methods only read the kept
 * skeleton and quads. Painting cuts each quad into two triangles, blends them in quad order onto
 * an oversampled canvas and shrinks that to the size asked for. Colours are blended with their
 * alpha already multiplied in.
 */
#include "bake/fighters/Portrait.h"

#include <array>

#include "platform/skeleton/AnimationState.h"

namespace Bake {
namespace {

constexpr float FRAME_TIME = 1.f / 60;
// The last loop of `Paint` relies on the 2: its one sample then falls midway between four canvas
// texels and averages them. At 4 it would still read only four of sixteen.
constexpr int OVERSAMPLING = 2;
constexpr float OPAQUE = 255;

Vec4 ToVector(Texel texel) {
    return {texel.R, texel.G, texel.B, texel.A};
}

Texel ToTexel(Vec4 color) {
    // Adding a half turns the cut to whole bytes into rounding, and the clamp keeps 255.5 from
    // overflowing.
    const glm::u8vec4 bytes(glm::clamp(color + 0.5f, 0.f, OPAQUE));
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

/// `point` is in texels from the top left.
Vec4 Sample(const Raster& picture, Vec2 point) {
    // Texel centres lie at halves: x = 3.25 gives cell 2 and share 0.75, so a quarter of texel 2
    // and the rest of texel 3. Beyond the edge, the border texel repeats.
    const Vec2 cell = glm::floor(point - 0.5f);
    const Vec2 share = point - 0.5f - cell;
    const auto at = [&](int right, int down) {
        return ToVector(picture.At(std::clamp(static_cast<int>(cell.x) + right, 0, picture.Width() - 1),
                                   std::clamp(static_cast<int>(cell.y) + down, 0, picture.Height() - 1)));
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), share.x), Lerp(at(0, 1), at(1, 1), share.x), share.y);
}

/// Both maps take the triangle (0, 0), (1, 0), (0, 1): one onto the canvas, the other onto the picture.
void PaintTriangle(Raster& canvas, const Affine& onCanvas, const Raster& picture, const Affine& onPicture, Vec4 tint) {
    const std::optional<Affine> fromCanvas = onCanvas.Inverse();
    // A triangle squashed to a line has no inverse and covers nothing.
    if (!fromCanvas) return;
    // Neighbours overlap by a hair: a texel painted twice shows far less than one left out.
    constexpr float OVERLAP = 1e-4f;
    const Rect box = onCanvas.Bounds({Vec2(0), Vec2(1)});
    const glm::ivec2 first = glm::max(box.Min, 0.f);
    const glm::ivec2 end = glm::min(glm::ceil(box.Max), Vec2(canvas.Width(), canvas.Height()));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 inside = fromCanvas->Point(Vec2(x, y) + 0.5f);
            // These are the point's weights for the three corners; a negative one means that it
            // lies outside.
            if (std::min({inside.x, inside.y, 1 - inside.x - inside.y}) < -OVERLAP) continue;
            const Vec4 color = Sample(picture, onPicture.Point(inside)) * tint;
            canvas.At(x, y) = ToTexel(color + ToVector(canvas.At(x, y)) * (1 - color.a / OPAQUE));
        }
    }
}

}  // namespace

Portrait::Portrait(const SkeletonData& figure, const PictureSet& pictures, std::string_view animation, float time)
    : mPictures(pictures), mSkeleton(figure) {
    AnimationState state(figure);
    state.SetAnimation(animation, false);
    // Played frame by frame, because cloth only finds its place over time.
    do {
        // The last step is what remains: 0.025 s is played as 1/60 and then 1/120. At time 0 a
        // single step of length 0 still sets the pose.
        const float step = std::min(FRAME_TIME, time);
        state.Advance(step);
        mSkeleton.Apply(state.CurrentPose());
        mSkeleton.AdvanceCloth(step, {});
        time -= FRAME_TIME;
    } while (time > 0);
    mSkeleton.BuildQuads(0, mQuads);
}

Vec2 Portrait::PlaceOf(std::string_view bone) const {
    return mSkeleton.Bone(mSkeleton.Data().BoneIndex(bone)).Origin;
}

Rect Portrait::Bounds() const {
    Rect bounds{};
    for (const SkeletonQuad& quad : mQuads) {
        for (const Vec2& corner : quad.Corners) bounds = Joined(bounds, {corner, corner});
    }
    return bounds;
}

Raster Portrait::Paint(const Rect& area, float density) const {
    Raster result(RoundToInt(area.Width() * density), RoundToInt(area.Height() * density));
    Raster canvas(result.Width() * OVERSAMPLING, result.Height() * OVERSAMPLING);
    const Vec2 scale = Vec2(1, -1) * density * float{OVERSAMPLING};
    for (const SkeletonQuad& quad : mQuads) {
        const Raster& picture = mPictures.TexelsOf(mSkeleton.Data().Pictures[quad.Picture]);
        std::array<Vec2, 4> places = quad.Corners;
        // Units count upwards and texels downwards, hence the top left corner as origin and the
        // negative scale.
        for (Vec2& place : places) place = (place - area.At({0, 1})) * scale;
        std::array<Vec2, 4> texels{quad.From, {quad.To.x, quad.From.y}, quad.To, {quad.From.x, quad.To.y}};
        for (Vec2& texel : texels) texel = Vec2(texel.x, 1 - texel.y) * Vec2(picture.Width(), picture.Height());

        // Corners 1 and 3 face each other across the diagonal from 0 to 2, which both triangles
        // share.
        for (const int apex : {1, 3}) {
            const auto triangle = [apex](const std::array<Vec2, 4>& corners) {
                return Affine{corners[0] - corners[apex], corners[2] - corners[apex], corners[apex]};
            };
            const Vec4 tint(Vec3(quad.Color) * quad.Color.a, quad.Color.a);
            PaintTriangle(canvas, triangle(places), picture, triangle(texels), tint);
        }
    }
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            result.At(x, y) = ToTexel(Sample(canvas, (Vec2(x, y) + 0.5f) * float{OVERSAMPLING}));
        }
    }
    return result;
}

}  // namespace Bake

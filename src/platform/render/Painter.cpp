/*
 * Turns shapes into the vertices, indices and batches of a draw list. Quads, sprites and tiles all
 * come down to `Polygon`, which moves the corners into screen pixels, drops what cannot be seen,
 * cuts the rest by the mask edges in force and passes it to `Emit`. Masks are kept in screen
 * pixels as a stack of edges, so a later change of `Model` or `View` does not move them, and they
 * must be undone in the reverse order of their making.
 */
#include "platform/render/Painter.h"

#include "platform/render/Screen.h"

namespace {

using Corner = Painter::Corner;

Corner Between(const Corner& a, const Corner& b, float t) {
    return {Lerp(a.Position, b.Position, t), Lerp(a.Texel, b.Texel, t), Lerp(a.Tint, b.Tint, t)};
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

/// Cuts the stretch from `offset` to `offset` + `repeats` at every whole number. For each piece, `visit` gets its ends
/// as shares of the stretch and as shares of one repeat.
template <class Visit>
void ForEachRepeat(float repeats, float offset, Visit visit) {
    // Bounds the number of quads. Beyond it the stretch is still covered in full, by 256 wider
    // repeats.
    constexpr float MOST_REPEATS = 256;
    repeats = std::min(repeats, MOST_REPEATS);
    // With 1.5 repeats from an offset of 0.75, the stretch runs from 0.75 to 2.25 and is cut at 1
    // and 2. The pieces show 0.75 to 1, 0 to 1 and 0 to 0.25 of a repeat. An offset of -0.25 also
    // begins at 0.75.
    const float begin = offset - std::floor(offset);
    const float end = begin + repeats;
    for (float whole = 0; whole < end && repeats > 0; ++whole) {
        const Vec2 piece(std::max(whole, begin), std::min(whole + 1, end));
        visit((piece - begin) / repeats, piece - whole);
    }
}

}  // namespace

Painter::Painter(DrawList& list) : mList(list), mScreen{{0, 0}, Screen::Size()} {
    list.Vertices.clear();
    list.Indices.clear();
    list.Batches.clear();
}

void Painter::Polygon(const Texture* page, std::span<const Corner> corners) {
    // Static to keep their capacity from call to call, and shared by all painters, so polygons may
    // be added from one thread only.
    static std::vector<Corner> kept, next;

    const Affine toScreen = View * Model;
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    bool isSeen = false;
    kept.assign(corners.begin(), corners.end());
    for (Corner& corner : kept) {
        corner.Position = toScreen.Point(corner.Position);
        bounds = {glm::min(bounds.Min, corner.Position), glm::max(bounds.Max, corner.Position)};
        isSeen |= corner.Tint.a * Opacity > 0;
    }
    if (!isSeen || !bounds.Overlaps(mScreen)) return;

    // Each edge cuts what the one before it left. Once nothing is left, `all_of` holds for the
    // empty polygon and the remaining edges are skipped, so `kept.back()` has a corner to return.
    for (const Edge& edge : std::span(mEdges).first(mEdgeCount)) {
        const auto inside = [&](const Corner& c) { return glm::dot(edge.Normal, c.Position) - edge.Distance; };
        if (std::ranges::all_of(kept, [&](const Corner& c) { return inside(c) >= 0; })) continue;
        next.clear();
        for (const Corner* from = &kept.back(); const Corner& to : kept) {
            const float a = inside(*from), b = inside(to);
            // The normals are not of unit length, but only the sign and the ratio of these
            // distances count. From a = -2 to b = 6 the side crosses the edge at 2 / 8, a quarter
            // of the way.
            if ((a < 0) != (b < 0)) next.push_back(Between(*from, to, a / (a - b)));
            if (b >= 0) next.push_back(to);
            from = &to;
        }
        std::swap(kept, next);
    }
    if (kept.size() >= 3) Emit(page, kept);
}

void Painter::Emit(const Texture* page, std::span<const Corner> corners) {
    auto& batches = mList.Batches;
    // `Additive` does not split a batch, since it shows only in the vertices' alpha.
    if (batches.empty() || batches.back().Page != page || batches.back().Finish != Finish) {
        batches.push_back({page, Finish, static_cast<int>(mList.Indices.size()), 0});
    }

    const auto first = static_cast<std::uint32_t>(mList.Vertices.size());
    for (const Corner& corner : corners) {
        const float alpha = Clamp01(corner.Tint.a * Opacity);
        const Color light = corner.Tint * alpha;
        mList.Vertices.push_back({corner.Position,
                                  corner.Texel,
                                  {ToByte(light.r), ToByte(light.g), ToByte(light.b), ToByte(Additive ? 0 : alpha)}});
    }
    // A fan around the first corner, which covers the polygon only because it is convex. Four
    // corners give 0 1 2 and 0 2 3, counted from `first`.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        mList.Indices.insert(mList.Indices.end(), {first, first + i - 1, first + i});
        batches.back().IndexCount += 3;
    }
}

void Painter::Quad(const Texture* page, const Rect& rect, const Rect& texels, Color top, Color bottom) {
    const Corner corners[] = {{rect.Min, texels.Min, bottom},
                              {{rect.Max.x, rect.Min.y}, {texels.Max.x, texels.Min.y}, bottom},
                              {rect.Max, texels.Max, top},
                              {{rect.Min.x, rect.Max.y}, {texels.Min.x, texels.Max.y}, top}};
    Polygon(page, corners);
}

void Painter::Draw(Sprite sprite, const Affine& placement, Color tint) {
    // The placement applies first and the outer model after it. The outer one is put back, so that
    // sprites drawn in turn do not build on each other.
    const Affine outer = std::exchange(Model, Model * placement);
    Quad(sprite->Page, sprite->Bounds(), sprite->Texels, tint, tint);
    Model = outer;
}

void Painter::Tile(Sprite sprite, const Rect& rect, Vec2 repeats, Vec2 offset, Color tint) {
    ForEachRepeat(repeats.y, offset.y, [&](Vec2 rows, Vec2 v) {
        ForEachRepeat(repeats.x, offset.x, [&](Vec2 columns, Vec2 u) {
            Quad(sprite->Page, {rect.At({columns[0], rows[0]}), rect.At({columns[1], rows[1]})},
                 {sprite->Texels.At({u[0], v[0]}), sprite->Texels.At({u[1], v[1]})}, tint, tint);
        });
    });
}

std::size_t Painter::Clip(std::span<const Vec2> outline) {
    const std::size_t mark = mEdgeCount;
    // Checked before an edge is added, so the masks in force are unchanged when it throws.
    if (mark + outline.size() > MAX_EDGES) throw std::length_error("too many masks inside each other");

    const Affine toScreen = View * Model;
    Vec2 centre;
    for (const Vec2& point : outline) centre += toScreen.Point(point) / static_cast<float>(outline.size());
    // Starting from the last point closes the outline, which must have at least one.
    for (Vec2 from = toScreen.Point(outline.back()); const Vec2& point : outline) {
        const Vec2 to = toScreen.Point(point);
        // The side turned by a quarter: from (0, 0) to (4, 0) it is (0, 4). It must point towards
        // the centre, the side that is kept.
        Vec2 normal(from.y - to.y, to.x - from.x);
        // A mirrored outline winds the other way.
        if (glm::dot(normal, centre - to) < 0) normal = -normal;
        mEdges[mEdgeCount++] = {normal, glm::dot(normal, to)};
        from = to;
    }
    return mark;
}

bool Painter::IsHidden(const Rect& rect) const {
    const Rect bounds = (View * Model).Bounds(rect);
    return !bounds.Overlaps(mScreen) || std::ranges::any_of(std::span(mEdges).first(mEdgeCount), [&](const Edge& edge) {
        // `step` picks the corner of the box that lies farthest along the normal, for (3, -1) the
        // one at Max.x and Min.y. If even that is outside, the whole box is. A turned rectangle
        // has a larger box, so false does not promise that something shows.
        return glm::dot(edge.Normal, bounds.At(glm::step(0.0f, edge.Normal))) < edge.Distance;
    });
}

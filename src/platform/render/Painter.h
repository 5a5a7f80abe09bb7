#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

/// One picture, as triangles in the pixels of the screen. It is reused from frame to frame.
struct DrawList {
    struct Vertex {
        Vec2 Position;
        Vec2 Texel;
        /// Premultiplied. Additive light has an alpha of 0, and so shares a batch with everything else.
        std::array<std::uint8_t, 4> Rgba;
    };

    /// One draw call.
    struct Batch {
        const Texture* Page;
        Material Finish;
        int FirstIndex;
        int IndexCount;
    };

    Color Background = Color::Black();
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;
};

/// Adds shapes to a `DrawList`, batching those that follow each other on one page.
class Painter {
public:
    struct Corner {
        Vec2 Position;
        Vec2 Texel;
        Color Tint;
    };

    /// Empties the list.
    explicit Painter(DrawList& list);

    /// From the world, or the canvas, to the pixels of the screen.
    Affine View;
    /// From the space of the shapes that follow to the world.
    Affine Model;
    Material Finish = Material::Normal;
    bool Additive = false;
    float Opacity = 1;

    /// A convex polygon; solid where `page` is null.
    void Polygon(const Texture* page, std::span<const Corner> corners);
    /// Stretches the texels between two corners over a rectangle, shaded from `top` to `bottom`.
    void Quad(const Texture* page, const Rect& rect, const Rect& texels, Color top, Color bottom);
    /// A sprite at its size in world units, with its pivot at the origin of `placement`.
    void Draw(Sprite sprite, const Affine& placement, Color tint);
    /// Repeats a sprite `repeats` times over a rectangle, beginning `offset` widths and heights into it.
    void Tile(Sprite sprite, const Rect& rect, Vec2 repeats, Vec2 offset, Color tint);

    /// Keeps what follows inside a convex outline. Returns what `RestoreClip` needs to undo that.
    std::size_t Clip(std::span<const Vec2> outline);
    void RestoreClip(std::size_t mark) { mEdgeCount = mark; }
    /// Whether nothing inside that rectangle could be seen.
    bool IsHidden(const Rect& rect) const;

    /// How many pixels of the screen one unit of the current space covers.
    float PixelsPerUnit() const { return glm::length(View.Vector(Model.Y)); }

private:
    static constexpr std::size_t MAX_EDGES = 128;

    /// Keeps the points p with dot(Normal, p) >= Distance.
    struct Edge {
        Vec2 Normal;
        float Distance;
    };

    void Emit(const Texture* page, std::span<const Corner> corners);

    DrawList& mList;
    Rect mScreen;
    std::array<Edge, MAX_EDGES> mEdges;
    std::size_t mEdgeCount = 0;
};

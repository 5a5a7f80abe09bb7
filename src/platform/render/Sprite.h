#pragma once

#include "platform/Reflection.h"
#include "platform/render/Texture.h"

/// A piece of an atlas page. Its measures are in the pixels of its drawing, which need not be texels.
struct SpriteData {
    std::string Resource;
    const Texture* Page = nullptr;
    /// The texels at the sprite's bottom left and top right.
    Rect Texels;
    Vec2 Size;
    /// From the bottom left.
    Vec2 Pivot;
    /// The left, bottom, right and top parts that a nine-slice does not stretch.
    Vec4 Border;
    float PixelsPerUnit = 1;

    /// The pivot as a share of the size.
    Vec2 PivotShare() const { return Pivot / Size; }
    /// The sprite's rectangle in world units, with the pivot at the origin.
    Rect Bounds() const { return {-Pivot / PixelsPerUnit, (Size - Pivot) / PixelsPerUnit}; }
};

/// Refers to a sprite by its resource path, such as "UI/Icons/Gold", or to none. Looking at none throws.
class Sprite {
public:
    Sprite() = default;
    /// Throws an `AssetError` when there is no such sprite.
    explicit Sprite(std::string_view resource);

    explicit operator bool() const { return mData != nullptr; }
    bool operator==(const Sprite&) const = default;
    const SpriteData* operator->() const;

    /// Has the sprite's page loaded with the next picture, instead of when the sprite is first drawn.
    void Preload() const;

private:
    const SpriteData* mData = nullptr;
};

void ReadJson(const Json& json, Sprite& sprite, JsonReader& reader);

#pragma once

#include <functional>
#include <span>

#include "platform/Bytes.h"
#include "platform/Reflection.h"
#include "platform/skeleton/PosedSkeleton.h"

class Painter;

/// Refers to a skeleton by its resource path, or to none. "<path>.skel" is the enciphered binary form and
/// "<path>.skeleton" the text form. Each is read once in a run, and then kept.
class SkeletonAsset {
public:
    using Decipher = std::function<Bytes(ByteView)>;

    SkeletonAsset() = default;
    /// Throws an `AssetError` when the skeleton is missing or damaged, or names a sprite that does not exist.
    explicit SkeletonAsset(std::string_view resource);

    /// The game's step that turns a binary skeleton's file into its clear bytes.
    static void SetDecipher(Decipher decipher);

    explicit operator bool() const { return mEntry != nullptr; }
    /// Throws when this refers to none.
    const SkeletonData& Data() const;
    /// Draws quads that were built from this skeleton.
    void Draw(Painter& painter, std::span<const SkeletonQuad> quads, Color tint) const;

private:
    struct Entry;

    const Entry* mEntry = nullptr;
};

void ReadJson(const Json& json, SkeletonAsset& asset, JsonReader& reader);

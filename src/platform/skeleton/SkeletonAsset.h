#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/Bytes.h"
#include "platform/Reflection.h"
#include "platform/skeleton/PosedSkeleton.h"

class Painter;

/// Refers to a skeleton by its resource path, or to none. "<path>.skel" is the enciphered binary form and
/// "<path>.skeleton" the text form. Each is read when something first refers to it, and is shared by all that refer to
/// it until the last of them is gone.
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

    std::shared_ptr<const Entry> mEntry;
};

void ReadJson(const Json& json, SkeletonAsset& asset, JsonReader& reader);

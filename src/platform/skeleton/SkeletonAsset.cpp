/*
 * Loads skeletons by resource path, shares each one among its users, and draws quads with its
 * sprites. The constructor first looks for a living entry and otherwise reads the text or binary
 * form and preloads the sprites. SetDecipher has to be called before a binary skeleton is read,
 * because calling an empty function throws and is reported as a damaged skeleton.
 */
#include "platform/skeleton/SkeletonAsset.h"

#include <map>

#include "platform/Assets.h"
#include "platform/render/Painter.h"
#include "platform/skeleton/SkeletonBinary.h"
#include "platform/skeleton/SkeletonText.h"

struct SkeletonAsset::Entry {
    SkeletonData Data;
    /// One for each of the data's pictures.
    std::vector<Sprite> Sprites;
};

namespace {

SkeletonAsset::Decipher& TheDecipher() {
    // Created on first use, so it is ready even if it is set while other statics are being built.
    static SkeletonAsset::Decipher decipher;
    return decipher;
}

SkeletonData ReadSkeleton(const std::string& resource) {
    // The text form wins when both exist.
    const bool isText = Assets::Exists(resource, ".skeleton");
    const std::string file = resource + (isText ? ".skeleton" : ".skel");
    // Stays outside the `try`, so a failure to read the file is not reported as damage.
    const std::string content = Assets::ReadFile(file);
    try {
        return isText ? ReadSkeletonText(content, "line") : ReadSkeletonBinary(TheDecipher()(AsBytes(content)));
    } catch (const std::exception& error) {
        throw AssetError(file, std::string("the skeleton is damaged: ") + error.what());
    }
}

}  // namespace

SkeletonAsset::SkeletonAsset(std::string_view resource) {
    // Weak pointers let a skeleton go with its last user, although its path stays in the map. The
    // transparent comparison allows a search without building a string.
    static std::map<std::string, std::weak_ptr<const Entry>, std::less<>> loaded;
    auto found = loaded.find(resource);
    if (found == loaded.end()) found = loaded.emplace(resource, std::weak_ptr<const Entry>()).first;
    mEntry = found->second.lock();
    if (mEntry) return;
    auto entry = std::make_shared<Entry>(ReadSkeleton(std::string(resource)), std::vector<Sprite>());
    entry->Sprites.reserve(entry->Data.Pictures.size());
    for (const PictureData& picture : entry->Data.Pictures) entry->Sprites.emplace_back(picture.Sprite).Preload();
    // Stored only once reading and preloading have succeeded. After a failure the pointer in the
    // map is still empty, and the next request tries again.
    found->second = entry;
    mEntry = std::move(entry);
}

void SkeletonAsset::SetDecipher(Decipher decipher) {
    TheDecipher() = std::move(decipher);
}

const SkeletonData& SkeletonAsset::Data() const {
    if (!mEntry) throw SkeletonError("no skeleton is set");
    return mEntry->Data;
}

void SkeletonAsset::Draw(Painter& painter, std::span<const SkeletonQuad> quads, Color tint) const {
    const bool isAllAdditive = painter.Additive;
    for (const SkeletonQuad& quad : quads) {
        // Sprites stand in the order of the data's pictures, so the quad's picture index fits
        // both.
        const Sprite& sprite = mEntry->Sprites[quad.Picture];
        const Color color = tint * Color{quad.Color.r, quad.Color.g, quad.Color.b, quad.Color.a};
        const std::array<Painter::Corner, 4> corners{{
            {quad.Corners[0], sprite->Texels.At(quad.From), color},
            {quad.Corners[1], sprite->Texels.At({quad.To.x, quad.From.y}), color},
            {quad.Corners[2], sprite->Texels.At(quad.To), color},
            {quad.Corners[3], sprite->Texels.At({quad.From.x, quad.To.y}), color},
        }};
        // The painter's own setting applies to all quads and is put back after the loop.
        painter.Additive = isAllAdditive || quad.Additive;
        painter.Polygon(sprite->Page, corners);
    }
    painter.Additive = isAllAdditive;
}

void ReadJson(const Json& json, SkeletonAsset& asset, JsonReader&) {
    asset = json.IsNull() ? SkeletonAsset() : SkeletonAsset(json.AsString());
}

/*
 * Resolves sprite paths through one library that reads atlas files on demand. A `Sprite` is a
 * pointer into that library, so the path is looked up once, on construction, and copies are cheap.
 * Reading an atlas creates entries for its pages without any pixels; `Preload` puts a page on the
 * wanted list for the display to load.
 */
#include "platform/render/Sprite.h"

#include <deque>

#include "platform/Assets.h"

namespace {

struct Placement {
    std::size_t page = 0;
    Vec4 rect;
    Vec2 size, pivot;
    Vec4 border;
    float ppu = 1;
};
BOOST_DESCRIBE_STRUCT(Placement, (), (page, rect, size, pivot, border, ppu))

struct AtlasFile {
    std::vector<std::string> pages;
    std::vector<std::size_t> softPages;
    std::map<std::string, Placement> sprites;
};
BOOST_DESCRIBE_STRUCT(AtlasFile, (), (pages, softPages, sprites))

class Library {
public:
    const SpriteData& Get(std::string_view resource) {
        // A sprite lies in the atlas of one of the folders on its path.
        std::string_view folder = resource;
        // For "UI/Icons/Gold" this tries "Art/UI/Icons.atlas", then "Art/UI.atlas", and throws
        // once no slash is left.
        while (!mSprites.contains(resource)) {
            const auto slash = folder.rfind('/');
            if (slash == folder.npos) throw AssetError(resource, "there is no such sprite");
            folder = folder.substr(0, slash);
            LoadAtlas("Art/" + std::string(folder) + ".atlas");
        }
        return mSprites.find(resource)->second;
    }

private:
    void LoadAtlas(const std::string& file) {
        // Reading an atlas a second time would append its pages again.
        if (std::ranges::count(mAtlases, file) > 0 || !Assets::Exists(file, "")) return;
        try {
            Add(FromJson<AtlasFile>(Json::Parse(Assets::ReadFile(file)), JsonReader::Mode::Asset));
        } catch (const JsonError& error) {
            throw AssetError(file, error.what());
        }
        mAtlases.push_back(file);
    }

    void Add(const AtlasFile& atlas) {
        // Page numbers in an atlas count from its own first page. If three pages are already held,
        // its page 1 is `mPages[4]`.
        const std::size_t firstPage = mPages.size();
        for (const std::string& page : atlas.pages) {
            if (!Assets::Exists(page, "")) ThrowUnknown("page", page);
            mPages.push_back({.File = page});
        }
        for (const std::size_t soft : atlas.softPages) {
            if (soft >= atlas.pages.size()) ThrowUnknown("soft page", std::to_string(soft));
            mPages[firstPage + soft].IsSoft = true;
        }
        for (const auto& [name, at] : atlas.sprites) {
            if (at.page >= atlas.pages.size()) ThrowUnknown("page of sprite", name);
            // The authored rectangle is x, y, width and height, with y running downwards: (10, 20,
            // 30, 40) has its bottom left at (10, 60) and its top right at (40, 20).
            const Rect texels{{at.rect.x, at.rect.y + at.rect.w}, {at.rect.x + at.rect.z, at.rect.y}};
            mSprites[name] = {name, &mPages[firstPage + at.page], texels, at.size, at.pivot, at.border, at.ppu};
        }
    }

    std::vector<std::string> mAtlases;
    // A deque, since sprites point at its elements and appending must not move them. The map below
    // likewise keeps its entries in place for the pointers in `Sprite`.
    std::deque<Texture> mPages;
    std::map<std::string, SpriteData, std::less<>> mSprites;
};

}  // namespace

std::vector<const Texture*>& WantedTextures() {
    static std::vector<const Texture*> wanted;
    return wanted;
}

Sprite::Sprite(std::string_view resource) {
    static Library library;
    mData = &library.Get(resource);
}

const SpriteData* Sprite::operator->() const {
    if (!mData) throw std::logic_error("a sprite that is not set was used");
    return mData;
}

void Sprite::Preload() const {
    if (mData && std::ranges::count(WantedTextures(), mData->Page) == 0) WantedTextures().push_back(mData->Page);
}

void ReadJson(const Json& json, Sprite& sprite, JsonReader& reader) {
    sprite = json.IsNull() ? Sprite() : Sprite(json.AsString());
    // Captures a copy, because the closure stays on the reader's list after this call has
    // returned.
    reader.Preloads.push_back([sprite] { sprite.Preload(); });
}

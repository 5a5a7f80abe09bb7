/*
 * Measures letters in ems, and pictures them through FreeType on one shared texture page. Picture
 * rounds the size and the outline to coarse steps and looks in a cache; on a miss the letter is
 * rendered, given a place on a shelf and copied to the page. Once no further shelf fits, new
 * letters can come out empty until Recycle clears page and cache together. Texels from an earlier
 * Picture therefore hold only until a Recycle that finds the page full.
 */
#include "platform/ui/Font.h"

#include <map>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "platform/Assets.h"
#include "platform/core/Immortal.h"

namespace Fonts {
namespace {

constexpr glm::ivec2 PAGE_SIZE{2048, 1024};
constexpr int GUTTER = 2;
/// Letters are pictured at a ladder of sizes, so that a text that grows does not fill the page.
constexpr float SIZE_STEP = 1.19f;
constexpr float SMALLEST = 10, LARGEST = 200;

/// A letter as pictured on the page: at one rung of the size ladder, with or without an outline.
struct GlyphKey {
    Font Face;
    char32_t Letter;
    int Pixels;
    int OutlineSubpixels;

    bool operator==(const GlyphKey&) const = default;

    struct Hash {
        std::size_t operator()(const GlyphKey& key) const {
            // Letters end below 2^21 and sizes at the top of the ladder, below 2^8.
            constexpr int LETTER_BITS = 21, PIXEL_BITS = 8;
            const auto letterAndSize = std::uint64_t{key.Letter} | std::uint64_t(key.Pixels) << LETTER_BITS |
                                       std::uint64_t(key.Face) << (LETTER_BITS + PIXEL_BITS);
            // The face takes bits 29 and 30, so an outline from bit 32 up overlaps nothing.
            return std::hash<std::uint64_t>()(letterAndSize ^ std::uint64_t(key.OutlineSubpixels) << 32);
        }
    };
};

/// FreeType counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;

struct Face {
    // FreeType reads from these bytes without copying them, so they must stay in place as long as
    // the face is open.
    std::string Bytes;
    FT_Face Handle = nullptr;
};

class Library {
public:
    Library() {
        if (FT_Init_FreeType(&mLibrary) != 0 || FT_Stroker_New(mLibrary, &mStroker) != 0) {
            throw std::runtime_error("the font library cannot start");
        }
    }

    Texture Page{.Size = PAGE_SIZE};

    FT_Face Get(Font font) {
        Face& face = mFaces[font];
        if (!face.Handle) {
            const std::string file = "Fonts/" + EnumName(font) + ".font";
            face.Bytes = Assets::ReadFile(file);
            const auto* bytes = reinterpret_cast<const FT_Byte*>(face.Bytes.data());
            if (FT_New_Memory_Face(mLibrary, bytes, std::ssize(face.Bytes), 0, &face.Handle) != 0) {
                throw AssetError(file, "it is not a font");
            }
        }
        return face.Handle;
    }

    /// A letter's measures in ems: its advance and its height.
    Vec2 Measure(Font font, char32_t letter) {
        const auto [entry, isNew] = mMeasures.try_emplace({font, letter});
        // Unscaled metrics come in font units: an advance of 1024 in a face of 2048 units to the
        // em is 0.5. A letter that fails to load keeps its initial measure and is not tried again.
        if (const FT_Face face = Get(font); isNew && FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0) {
            const FT_Glyph_Metrics& metrics = face->glyph->metrics;
            entry->second = Vec2(metrics.horiAdvance, metrics.horiBearingY) / static_cast<float>(face->units_per_EM);
        }
        return entry->second;
    }

    // The reference outlives later additions, since a rehash does not move the map's elements, but
    // not a Recycle that clears them. Empty results are cached too.
    const Glyph& Picture(Font font, char32_t letter, int pixels, int outlineSubpixels) {
        const auto [entry, isNew] = mGlyphs.try_emplace({font, letter, pixels, outlineSubpixels});
        if (isNew) entry->second = Render(Get(font), letter, pixels, outlineSubpixels);
        return entry->second;
    }

    // Does nothing unless a letter has failed to find room. The measures stay, as they do not
    // depend on the page.
    void Recycle() {
        if (!std::exchange(mIsFull, false)) return;
        mGlyphs.clear();
        mShelves.clear();
        std::ranges::fill(Page.Pixels, 0);
        Page.ChangedRows = {0, PAGE_SIZE.y};
    }

private:
    // A strip of the page for letters of one rounded height, filled from left to right.
    struct Shelf {
        int Top, Height, Used;
    };

    Glyph Render(FT_Face face, char32_t letter, int pixels, int outlineSubpixels) {
        FT_Glyph shape = nullptr;
        FT_Set_Pixel_Sizes(face, 0, pixels);
        // The stroker needs outlines, so embedded bitmaps are refused. Without hinting the shapes
        // keep the proportions of the unscaled measures.
        if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
        if (outlineSubpixels > 0) {
            FT_Stroker_Set(mStroker, outlineSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&shape, mStroker, /*inside=*/false, /*destroy=*/true);
        }

        Glyph glyph;
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
            glyph = Store(*reinterpret_cast<FT_BitmapGlyph>(shape), static_cast<float>(pixels));
        }
        // Both conversions free the glyph they replace, so just the latest one is left to release.
        FT_Done_Glyph(shape);
        return glyph;
    }

    Glyph Store(const FT_BitmapGlyphRec& picture, float pixels) {
        const glm::ivec2 size(picture.bitmap.width, picture.bitmap.rows);
        // A letter without pixels, such as a space, takes no room and stays empty.
        const std::optional<glm::ivec2> corner = size.x > 0 ? Reserve(size + GUTTER) : std::nullopt;
        if (!corner) return {};

        // Allocates the page for the first letter; later calls change nothing.
        Page.Pixels.resize(PAGE_SIZE.x * PAGE_SIZE.y);
        for (int y = 0; y < size.y; ++y) {
            std::copy_n(&picture.bitmap.buffer[y * picture.bitmap.pitch], size.x,
                        &Page.Pixels[(corner->y + y) * PAGE_SIZE.x + corner->x]);
        }
        glm::ivec2& changed = Page.ChangedRows;
        // An empty range first moves to this letter. Otherwise {0, 0} and a letter 20 high at row
        // 100 would give {0, 120} instead of {100, 120}.
        if (changed[0] == changed[1]) changed = glm::ivec2(corner->y);
        changed = {std::min(changed[0], corner->y), std::max(changed[1], corner->y + size.y)};

        // One clear texel all round keeps the edges soft.
        const Vec2 topLeft(picture.left - 1, picture.top + 1), extent = Vec2(size) + 2.0f, texel = Vec2(*corner) - 1.0f;
        // Ems count upwards and texel rows downwards, so the lower bound goes with the larger row.
        // At 20 pixels, a letter 10 wide that starts at 2 spans (2 - 1) / 20 = 0.05 to (1 + 12) /
        // 20 = 0.65.
        return {{Vec2(topLeft.x, topLeft.y - extent.y) / pixels, Vec2(topLeft.x + extent.x, topLeft.y) / pixels},
                {{texel.x, texel.y + extent.y}, {texel.x + extent.x, texel.y}}};
    }

    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        constexpr int SHELF_STEP = 8;
        // Rounding lets letters of similar height share a shelf: 17 to 24 all become 24.
        const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        auto shelf = std::ranges::find_if(
            mShelves, [&](const Shelf& s) { return s.Height == height && s.Used + size.x <= PAGE_SIZE.x; });
        if (shelf == mShelves.end()) {
            const int top = mShelves.empty() ? GUTTER : mShelves.back().Top + mShelves.back().Height;
            // The flag stays up until Recycle, and no new shelf is opened meanwhile, even for a
            // lower letter. Shelves with space left still take letters of their height.
            mIsFull |= top + height > PAGE_SIZE.y;
            if (mIsFull) return std::nullopt;
            // Goes in at the end, which keeps the last shelf the lowest one, as the next top is
            // reckoned from it.
            shelf = mShelves.insert(shelf, {top, height, GUTTER});
        }
        return glm::ivec2(std::exchange(shelf->Used, shelf->Used + size.x), shelf->Top);
    }

    FT_Library mLibrary = nullptr;
    FT_Stroker mStroker = nullptr;
    std::map<Font, Face> mFaces;
    std::map<std::pair<Font, char32_t>, Vec2> mMeasures;
    /// Looked up for every letter of every label in every frame, so hashed.
    std::unordered_map<GlyphKey, Glyph, GlyphKey::Hash> mGlyphs;
    std::vector<Shelf> mShelves;
    bool mIsFull = false;
};

Library& GetLibrary() {
    static Immortal<Library> library;
    return *library;
}

}  // namespace

float CapHeight(Font font) {
    return GetLibrary().Measure(font, 'H').y;
}

float Advance(Font font, char32_t letter, char32_t next) {
    const FT_Face face = GetLibrary().Get(font);
    FT_Vector kerning{};
    // Unscaled kerning is in font units, like the measures. A pair without kerning adds nothing.
    FT_Get_Kerning(face, FT_Get_Char_Index(face, letter), FT_Get_Char_Index(face, next), FT_KERNING_UNSCALED, &kerning);
    return GetLibrary().Measure(font, letter).x + static_cast<float>(kerning.x) / face->units_per_EM;
}

Glyph Picture(Font font, char32_t letter, float pixels, float outline) {
    constexpr int OUTLINE_STEP = 16;
    // Rounds up, so that pictures are mostly shrunk rather than enlarged: 15 pixels need 2.33
    // steps, so rung 3, which is 10 * 1.19^3 = 16.85, pictured at 17. Above LARGEST the size no
    // longer grows.
    const float rung = std::ceil(std::log(std::max(pixels, SMALLEST) / SMALLEST) / std::log(SIZE_STEP));
    const int size = RoundToInt(std::min(SMALLEST * std::pow(SIZE_STEP, rung), LARGEST));
    // Quarter-pixel steps keep close outlines on one cached picture: 0.05 em at size 17 is 54.4
    // subpixels, which becomes 48.
    return GetLibrary().Picture(font, letter, size,
                                RoundToInt(outline * size * SUBPIXELS / OUTLINE_STEP) * OUTLINE_STEP);
}

const Texture& Page() {
    return GetLibrary().Page;
}

void Recycle() {
    GetLibrary().Recycle();
}

}  // namespace Fonts

/*
 * Checks how SVG sheets become sprites and how sprites are packed into atlas pages. The sprite
 * tests pass small inline sheets through `Draw` and look at single texels at the edges of shapes.
 * The atlas tests write into a `ScratchFolder`, then read back the JSON index and, where texels
 * matter, the PNG pages through `DecodePng`. Texels are premultiplied by their alpha throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include "bake/Baker.h"
#include "bake/art/SvgSprites.h"
#include "support/ScratchFolder.h"

namespace {

using Bake::Raster;
using Bake::Texel;
using testing::ElementsAre;
using testing::Field;

std::vector<Bake::AtlasSprite> Draw(const std::string& attributes, const std::string& body) {
    return Bake::DrawSvgSprites("<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>", "A/B");
}

// Uses libpng's simplified reader and leaves `image.format` as the file has it, so a page must be
// stored as eight-bit RGBA for its rows to fill the raster's texels. The row stride of 0 means
// rows without padding.
Raster DecodePng(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw std::runtime_error(image.message);
    Raster raster(static_cast<int>(image.width), static_cast<int>(image.height));
    png_image_finish_read(&image, nullptr, &raster.At(0, 0), 0, nullptr);
    return raster;
}

// `Half` sits in the definitions, so it is drawn through `use` but is no sprite of its own, which
// leaves two. `Left` takes its scale and pixels per unit from the sheet, while `Plain` overrides
// the scale and so stays 6 texels wide.
TEST(SvgSprites, ASheetsSymbolsShareItsDefinitionsAndDefaults) {
    const auto sprites = Draw("data-scale='2' data-ppu='8'", R"(
        <style>.red { fill: #f00 }</style>
        <defs><symbol id="Half" overflow="visible"><rect x="-10" y="-20" width="10" height="20"/></symbol></defs>
        <symbol id="Left" viewBox="-10 -20 20 20" data-pivot="-6 -2" data-border="1 2 3 4" class="red">
            <use href="#Half" opacity="0.5"/>
        </symbol>
        <symbol id="Plain" viewBox="0 0 6 4" data-scale="1"><rect width="6" height="4" fill="#00f"/></symbol>)");
    ASSERT_EQ(sprites.size(), 2u);

    const Bake::AtlasSprite& left = sprites[0];
    EXPECT_EQ(left.Path, "A/B/Left");
    EXPECT_THAT(left.Size, ElementsAre(20, 20));
    // The pivot is given in the view box's coordinates and kept from the lower left corner: -6 -
    // -10 = 4 across, and 0 - -2 = 2 up from the bottom edge at y = 0.
    EXPECT_THAT(left.Pivot, ElementsAre(4, 2));
    EXPECT_THAT(left.Border, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(left.PixelsPerUnit, 8);
    ASSERT_EQ(left.Picture.Width(), 40);
    // The rectangle covers x from -10 to 0, which is texels 0 to 19 at scale 2. Half of full red
    // is stored as 128 in both red and alpha.
    EXPECT_EQ(left.Picture.At(19, 39), (Texel{128, 0, 0, 128}));
    EXPECT_EQ(left.Picture.At(20, 39), Texel{});

    // Without a `data-pivot` the pivot is the centre of the 6 by 4 view.
    EXPECT_THAT(sprites[1].Pivot, ElementsAre(3, 2));
    ASSERT_EQ(sprites[1].Picture.Width(), 6);
    EXPECT_EQ(sprites[1].Picture.At(5, 3), (Texel{0, 0, 255, 255}));
}

TEST(SvgSprites, AnIncludeLendsItsSymbolsWithoutBakingThemAgain) {
    const auto read = [](const std::string& path) {
        EXPECT_EQ(path, "Art/Shared.svg");
        return R"(<svg xmlns="http://www.w3.org/2000/svg"><style>.red { fill: #f00 }</style>
            <symbol id="Dot" viewBox="0 0 1 1"><rect class="red" width="1" height="1"/></symbol></svg>)";
    };
    const auto sprites = Bake::DrawSvgSprites(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">
        <defs data-include="Art/Shared.svg"/><use href="#Dot"/></svg>)",
                                              "A/B", read);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].Path, "A/B");
    // The one-unit symbol is stretched over the whole four-unit view, so this texel is red only if
    // both the shape and the style rule came from the include.
    EXPECT_EQ(sprites[0].Picture.At(2, 2), (Texel{255, 0, 0, 255}));
}

// A font that could not be found would be replaced, and both families might then come out alike.
// Equal widths fail the comparison, since 4w is not less than 3w.
TEST(SvgSprites, TextIsSetInTheFontAskedFor) {
    const auto inkWidth = [](const std::string& family) {
        const Raster picture =
            Draw("viewBox='0 0 400 40'", "<text y='35' font-size='40' font-family='" + family + "'>MMMM</text>")[0]
                .Picture;
        // Walks left from the right edge along row 25, which cuts through the capitals above their
        // baseline at 35, until it meets ink. A picture without ink gives 0, which would pass the
        // comparison below, hence the separate check for more than 0.
        int width = picture.Width();
        while (width > 0 && picture.At(width - 1, 25).A == 0) --width;
        return width;
    };
    EXPECT_GT(inkWidth("Bebas Neue"), 0);
    EXPECT_LT(inkWidth("Bebas Neue") * 4, inkWidth("Play") * 3) << "the display face is far narrower";
}

// In order: no view box, a view without width, a pivot with one number, a number with a unit, and
// a picture that would be 1100 * 2 = 2200 texels wide.
TEST(SvgSprites, RefusesWhatCannotBeASprite) {
    for (const char* attributes : {"", "viewBox='0 0 0 4'", "viewBox='0 0 4 4' data-pivot='1'",
                                   "viewBox='0 0 4 4' data-ppu='8px'", "viewBox='0 0 1100 4' data-scale='2'"}) {
        EXPECT_THROW(Draw(attributes, ""), std::runtime_error) << attributes;
    }
}

TEST(Atlas, SpillsOntoTightPagesAndExtrudesEverySprite) {
    std::vector<Bake::AtlasSprite> sprites;
    // The red value is the index plus one, so that no sprite has the colour of another or of an
    // empty texel.
    const auto colourOf = [](std::size_t index) { return Texel{static_cast<std::uint8_t>(index + 1), 0, 0, 100}; };
    for (const int side : {1100, 30, 1100, 50, 7}) {
        Raster picture(side, side);
        for (int i = 0; i < side * side; ++i) picture.At(i % side, i / side) = colourOf(sprites.size());
        sprites.push_back({.Path = "Set/" + std::to_string(sprites.size()), .Picture = picture});
    }
    const ScratchFolder out;
    Bake::JobFiles files(out.Path(), out.Path());
    Bake::WriteAtlas(files, "Set", sprites);

    const auto atlas = nlohmann::json::parse(out.Read("Art/Set.atlas"));
    std::vector<Raster> pages;
    for (const auto& path : atlas["pages"]) pages.push_back(DecodePng(out.Read(path)));
    ASSERT_EQ(pages.size(), 2u);
    // A sprite of 1100 with a margin of 4 on both sides needs 1108. The sprites of 30 and 50 need
    // 38 and 58 with theirs, so a strip less than 92 high is enough for them.
    for (const Raster& page : pages) EXPECT_LT(page.Width() * page.Height(), 1108 * 1200);

    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const auto& entry = atlas["sprites"].at(sprites[index].Path);
        const auto [x, y, width, height] = entry["rect"].get<std::array<int, 4>>();
        const Raster& page = pages.at(entry["page"]);
        EXPECT_EQ(width, sprites[index].Picture.Width());
        // `rect` leaves out the margin. The last texel of the sprite is at `x + width - 1`, so `x
        // + width + 3` is the fourth one beyond it, just as `x - 4` is on the near side.
        EXPECT_EQ(page.At(x - 4, y - 4), colourOf(index));
        EXPECT_EQ(page.At(x + width + 3, y + height + 3), colourOf(index));
    }
}

TEST(Atlas, GivesSoftSpritesPagesOfTheirOwnOnlyWhenTheyAreAFairShare) {
    // A sheet at twice a pixel's texels: below three quarters of that, or of a pixel, a symbol is soft.
    const auto sprites = Draw("data-scale='2'", R"(
        <symbol id="Sky" viewBox="0 0 120 120" data-scale="1"><rect width="120" height="120" fill="#00f"/></symbol>
        <symbol id="Hill" viewBox="0 0 40 40" data-scale="1.6"><rect width="40" height="40" fill="#0f0"/></symbol>
        <symbol id="Rock" viewBox="0 0 40 40"><rect width="40" height="40" fill="#f00"/></symbol>)");
    // Against the sheet's scale of 2, `Sky` has 1 / 2 = 0.5 and is soft, while `Hill` has 1.6 / 2
    // = 0.8 and is not.
    EXPECT_THAT(sprites, ElementsAre(Field(&Bake::AtlasSprite::IsSoft, true), Field(&Bake::AtlasSprite::IsSoft, false),
                                     Field(&Bake::AtlasSprite::IsSoft, false)));
    // Here the sheet's own scale is 0.7, so it is the comparison with a whole pixel that makes the
    // sprite soft.
    EXPECT_TRUE(Draw("viewBox='0 0 9 9' data-scale='0.7'", "<rect width='9' height='9'/>").front().IsSoft);

    const ScratchFolder out;
    Bake::JobFiles files(out.Path(), out.Path());
    Bake::WriteAtlas(files, "Scene", sprites);
    const auto scene = nlohmann::json::parse(out.Read("Art/Scene.atlas"));
    ASSERT_EQ(scene["pages"].size(), 2u);
    const int softPage = scene["sprites"]["A/B/Sky"]["page"];
    EXPECT_THAT(scene["softPages"], ElementsAre(softPage));
    EXPECT_NE(scene["sprites"]["A/B/Hill"]["page"], softPage);
    EXPECT_EQ(scene["sprites"]["A/B/Hill"]["page"], scene["sprites"]["A/B/Rock"]["page"]);

    // A small glow stays with the rest, since a page of its own would break every batch that it is drawn in.
    std::vector<Bake::AtlasSprite> kit = sprites;
    // The sprite keeps its `IsSoft` mark and only its picture shrinks, from 120 * 120 to 8 * 8
    // texels, so the share of the area is what decides.
    kit.front().Picture = Raster(8, 8);
    Bake::WriteAtlas(files, "Kit", kit);
    const auto atlas = nlohmann::json::parse(out.Read("Art/Kit.atlas"));
    EXPECT_EQ(atlas["pages"].size(), 1u);
    EXPECT_TRUE(atlas["softPages"].empty());
}

}  // namespace

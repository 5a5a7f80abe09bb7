/*
 * Packs drawn sprites into PNG pages and describes them in one JSON atlas. WriteAtlas makes a
 * padded cell for each sprite and works through the cells: it takes the group of the first one,
 * lets FillPage fit as much of that group as it can, paints and writes the page, and puts the rest
 * back in front. A cell finds its sprite by index, so the sprite list must keep its order.
 */
#include "bake/art/Atlas.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb/stb_rect_pack.h>

#include "bake/Baker.h"

namespace Bake {
namespace {

constexpr int PAGE_WIDTH_STEP = 16;
/// Soft sprites that take less of the atlas than this stay among the others: they would cost more in broken batches
/// than they can lose in detail.
constexpr double LEAST_SOFT_SHARE = 0.25;

/// A cell is a sprite with its extruded edge; its id is the sprite's index.
struct Layout {
    std::vector<stbrp_rect> Placed;
    std::vector<stbrp_rect> LeftOver;
    int Width = 0;
    int Height = 0;
};

Layout Pack(std::vector<stbrp_rect> cells, int width) {
    // With as many nodes as the page is wide, stb_rect_pack can place rectangles at their exact
    // widths.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, MAX_PAGE_SIZE, nodes.data(), width);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));

    Layout layout;
    for (const stbrp_rect& cell : cells) {
        (cell.was_packed ? layout.Placed : layout.LeftOver).push_back(cell);
        if (!cell.was_packed) continue;
        layout.Width = std::max(layout.Width, cell.x + cell.w);
        layout.Height = std::max(layout.Height, cell.y + cell.h);
    }
    return layout;
}

/// Takes what fits on the largest page, then looks for the narrower page that holds the same in the fewest texels.
Layout FillPage(const std::vector<stbrp_rect>& cells) {
    const Layout widest = Pack(cells, MAX_PAGE_SIZE);
    Layout best = widest;
    // Tries 2032, 2016 and so on down to 16. A candidate must hold all that the widest page held,
    // and on equal area the wider one found earlier stays.
    for (int width = MAX_PAGE_SIZE - PAGE_WIDTH_STEP; width > 0; width -= PAGE_WIDTH_STEP) {
        Layout candidate = Pack(widest.Placed, width);
        if (candidate.LeftOver.empty() && candidate.Width * candidate.Height < best.Width * best.Height) {
            best = std::move(candidate);
        }
    }
    // A narrower winner has no leftovers of its own, so without this line the cells that did not
    // fit on the widest page would be lost.
    best.LeftOver = widest.LeftOver;
    return best;
}

// A picture 10 texels wide has a cell of 18: columns 0 to 3 repeat its column 0, columns 4 to 13
// are the picture, and columns 14 to 17 repeat its column 9.
void PaintCell(Raster& page, const stbrp_rect& cell, const Raster& picture) {
    for (int y = 0; y < cell.h; ++y) {
        const int row = std::clamp(y - EXTRUDED_EDGE, 0, picture.Height() - 1);
        for (int x = 0; x < cell.w; ++x) {
            page.At(cell.x + x, cell.y + y) = picture.At(std::clamp(x - EXTRUDED_EDGE, 0, picture.Width() - 1), row);
        }
    }
}

std::vector<stbrp_rect> CellsOf(const std::vector<AtlasSprite>& sprites) {
    std::vector<stbrp_rect> cells;
    std::set<std::string_view> paths;
    for (const AtlasSprite& sprite : sprites) {
        const int width = sprite.Picture.Width();
        const int height = sprite.Picture.Height();
        // The limit leaves room for the edge: 2040 + 8 = 2048. So each accepted cell fits on an
        // empty page, and the loop in WriteAtlas gets on with each round.
        if (std::min(width, height) < 1 || std::max(width, height) > MAX_SPRITE_SIZE) {
            throw std::runtime_error(fmt::format("the sprite {} has {}x{} texels; a side may have 1 to {}", sprite.Path,
                                                 width, height, MAX_SPRITE_SIZE));
        }
        if (!paths.insert(sprite.Path).second) throw std::runtime_error("two sprites are named " + sprite.Path);

        stbrp_rect cell{};
        cell.id = static_cast<int>(cells.size());
        cell.w = width + 2 * EXTRUDED_EDGE;
        cell.h = height + 2 * EXTRUDED_EDGE;
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace

void WriteAtlas(JobFiles& files, const std::string& folder, const std::vector<AtlasSprite>& sprites) {
    auto pages = nlohmann::ordered_json::array();
    auto softPages = nlohmann::ordered_json::array();
    auto entries = nlohmann::ordered_json::object();
    double texels = 0, softTexels = 0;
    for (const AtlasSprite& sprite : sprites) {
        const double area = static_cast<double>(sprite.Picture.Width()) * sprite.Picture.Height();
        texels += area;
        softTexels += sprite.IsSoft ? area : 0;
    }
    // 10000 soft texels out of 30000 are a third, so soft sprites get their own pages; out of
    // 50000 they are a fifth, and soft sprites are grouped like the others.
    const bool hasSoftPages = softTexels >= LEAST_SOFT_SHARE * texels;
    for (std::vector<stbrp_rect> cells = CellsOf(sprites); !cells.empty();) {
        const auto groupOf = [&](const stbrp_rect& cell) {
            return std::pair(sprites[cell.id].PageGroup, hasSoftPages && sprites[cell.id].IsSoft);
        };
        const auto group = groupOf(cells.front());
        const auto others =
            std::ranges::stable_partition(cells, [&](const stbrp_rect& cell) { return groupOf(cell) == group; });
        const Layout layout = FillPage({cells.begin(), others.begin()});
        Raster page(layout.Width, layout.Height);
        for (const stbrp_rect& cell : layout.Placed) {
            const AtlasSprite& sprite = sprites[cell.id];
            const Raster& picture = sprite.Picture;
            PaintCell(page, cell, picture);
            // The rect is in texels from the page's top left and leaves out the extruded edge,
            // while size, pivot and border are in pixels. The page is appended further down, so
            // the current count is its index.
            entries[sprite.Path] = {
                {"page", pages.size()},
                {"rect", {cell.x + EXTRUDED_EDGE, cell.y + EXTRUDED_EDGE, picture.Width(), picture.Height()}},
                {"size", sprite.Size},
                {"pivot", sprite.Pivot},
                {"border", sprite.Border},
                {"ppu", sprite.PixelsPerUnit}};
        }
        const std::string pagePath = fmt::format("Art/{}.{}.png", folder, pages.size());
        files.Write(pagePath, page.ToPng());
        if (group.second) softPages.push_back(pages.size());
        pages.push_back(pagePath);
        // Ends the use of the iterators in `others`. With the leftovers in front, the next round
        // goes on with the same group, so a group's pages follow one another.
        cells.erase(cells.begin(), others.begin());
        cells.insert(cells.begin(), layout.LeftOver.begin(), layout.LeftOver.end());
    }
    const nlohmann::ordered_json atlas{{"pages", pages}, {"softPages", softPages}, {"sprites", entries}};
    files.Write(fmt::format("Art/{}.atlas", folder), atlas.dump());
}

}  // namespace Bake

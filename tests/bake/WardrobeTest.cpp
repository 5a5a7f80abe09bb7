/*
 * Checks how a fighter's text and a library of parts become drawings for the slots of a skeleton.
 * `Dress` parses `PARTS` and the fighter for one level, and the first test paints the result and
 * samples texels. The second test checks that faults are reported with the fighter's name and
 * line.
 */
#include <gmock/gmock.h>

#include "bake/fighters/CelPainter.h"
#include "bake/fighters/Wardrobe.h"
#include "platform/skeleton/SkeletonData.h"

namespace {

using namespace Bake;

constexpr std::string_view PARTS = R"(// Two parts.
part Body
  color skin=#ff0000 top=#000000
  on arm*
  solid skin -10,0 10,0 10,40 -10,40
part Sleeve
  on arm*
  paint top -50,-5 50,-5 50,20 -50,20
)";

Look Dress(const std::string& fighter, int level = 1) {
    Wardrobe wardrobe;
    wardrobe.AddParts(PARTS, "Parts");
    return wardrobe.Dress({"Fighter", fighter}, level);
}

TEST(WardrobeTest, ALevelsPaintTakesTheFightersColourAndIsCutToTheBodyOfItsSlot) {
    const std::string fighter = "color top=#00ff00\nwear Body\n@2 wear Sleeve on armN";
    const auto colorAt = [&](int level, const std::string& slot, Vec2 point) {
        const CelPicture cel = PaintCel(Dress(fighter, level).Drawings.at(slot).at(""), 1);
        // At scale 1 a unit is a texel. The parts' y runs downwards but the area's runs upwards,
        // so row 0 lies at `Max.y` and a point's y is added to it.
        const glm::ivec2 texel(point.x - cel.Area.Min.x, cel.Area.Max.y + point.y);
        return cel.Texels.At(texel.x, texel.y);
    };
    constexpr Texel RED{255, 0, 0, 255};
    EXPECT_EQ(colorAt(2, "armN", {2, 10}), (Texel{0, 255, 0, 255}));
    // The sleeve ends at y = 20 and the body at 40, so the skin shows here.
    EXPECT_EQ(colorAt(2, "armN", {2, 28}), RED);
    // The paint reaches to x = 50, but the body ends at 10 and cuts it off there.
    EXPECT_EQ(colorAt(2, "armN", {13, 10}), Texel{});
    // `Sleeve` could go on any arm, but the fighter wears it on `armN` alone, and from level 2.
    EXPECT_EQ(colorAt(2, "armF", {2, 10}), RED);
    EXPECT_EQ(colorAt(1, "armN", {2, 10}), RED);
}

TEST(WardrobeTest, AFaultNamesItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"\nwear Cloak", "Fighter:2: no part is named \"Cloak\""},
        {"wear Body skin=tweed", "the colour \"tweed\" is not defined"},
        {"on head\nsolid #ffffff 1,2 3", "Fighter:2: a point takes two numbers"},
        {"solid #ffffff (0,0,1)", "Fighter:1: a shape must be \"on\" a slot"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Dress(fault.first); },
                    testing::ThrowsMessage<SkeletonError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace

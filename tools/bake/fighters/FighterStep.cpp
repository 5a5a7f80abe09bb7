/*
 * Registers the jobs that bake fighters, their portraits and other skeletons. Each fighter's job
 * dresses the shared rig once per power level, writes a skeleton and a component file for each,
 * and then one atlas for all levels. A single further job paints an avatar and a full figure of
 * every fighter into a common atlas. Jobs read their sources through JobFiles and hold their own
 * copies of the path lists.
 */
#include <future>

#include <fmt/format.h>

#include "bake/Baker.h"
#include "bake/Steps.h"
#include "bake/art/Atlas.h"
#include "bake/fighters/Portrait.h"
#include "platform/Crypto.h"
#include "platform/skeleton/SkeletonBinary.h"
#include "platform/skeleton/SkeletonText.h"
#include "skills/animation/EncDec.h"

namespace Bake {
namespace {

// The portraits' job uses the sum of both, so raising the fighters' version changes that of the
// portraits as well.
constexpr int FIGHTER_VERSION = 4, PORTRAITS_VERSION = 1;
const std::string RIG_PATH = "Fighters/Rig.skeleton";
const std::string SITTINGS_PATH = "Fighters/Portraits.skeleton";

/// Texels per drawn unit: a little more than a 1080-line screen shows, for the camera's closer moments.
constexpr float BATTLE_DENSITY = 2.6f;
constexpr float PORTRAIT_DENSITY = 6.5f;
constexpr float SETTLING_TIME = 1.5f;

// An avatar is 160 * 1.25 = 200 texels wide, whatever the scale of the figure, because
// PaintPortraits divides by the window it shows.
constexpr float AVATAR_PIXELS = 160;
constexpr float AVATAR_TEXELS_PER_PIXEL = 1.25f;
/// The side of an avatar, in drawn units.
constexpr float AVATAR_WINDOW = 68;
constexpr float FULL_PIXELS_PER_UNIT = 200;
constexpr float FULL_TEXELS_PER_PIXEL = 1.5f;

using Paths = std::vector<std::string>;

Wardrobe::Part ReadSource(JobFiles& files, const std::string& path) {
    return {path, files.Read(path)};
}

Wardrobe ReadWardrobe(JobFiles& files, const Paths& paths) {
    Wardrobe wardrobe;
    for (const std::string& path : paths) wardrobe.AddParts(files.Read(path), path);
    return wardrobe;
}

// "Fighters/X.fighter" becomes "X". Folders are dropped, so two fighters with the same file name
// would write to the same outputs.
std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

/// `pivot` is a share of the size, from the bottom left.
AtlasSprite SpriteOf(std::string path, Raster picture, float texelsPerPixel, Vec2 pivot = Vec2(0.5f)) {
    // Texels become pixels here: 240 texels at 1.5 per pixel make 160 pixels, and a pivot share of
    // 0.5 lands at 80.
    const Vec2 size = Vec2(picture.Width(), picture.Height()) / texelsPerPixel;
    return {std::move(path), std::move(picture), {size.x, size.y}, {size.x * pivot.x, size.y * pivot.y}};
}

// One PictureSet serves all levels, so a drawing that several levels share is painted and stored
// once. The atlas therefore has to wait until the last level has added its pictures.
void BakeFighter(JobFiles& files, const std::string& path, const Paths& parts, const Paths& animationPaths) {
    const Wardrobe wardrobe = ReadWardrobe(files, parts);
    const Wardrobe::Part fighter = ReadSource(files, path);
    const Wardrobe::Part rig = ReadSource(files, RIG_PATH);
    std::vector<Wardrobe::Part> animations;
    for (const std::string& animation : animationPaths) animations.push_back(ReadSource(files, animation));

    const std::string folder = "Fighters/" + NameOf(path);
    PictureSet pictures(folder + "/", BATTLE_DENSITY);
    // The number of levels is known only once the fighter has been dressed, so the loop starts
    // with a count of 1 and corrects it in the first round.
    for (int level = 1, levelCount = 1; level <= levelCount; ++level) {
        const Look look = wardrobe.Dress(fighter, level);
        levelCount = look.LevelCount;
        const Bytes clear = WriteSkeletonBinary(BuildFigure(look, rig, animations, pictures));
        const std::string resource = fmt::format("Skeletons/{}_{}", folder, level);
        files.Write(resource + ".skel", AsText(EncDec::Encrypt(clear, EncDec::SkeletonPassword())));
        // Doubled braces are fmt's escape for single ones. For level 2 of "X" the file points at
        // "Skeletons/Fighters/X_2", the path of the skeleton without its extension.
        files.Write(resource + ".json",
                    fmt::format(R"({{"extends": "Skeletons/Fighter", "components": {{"SkeletonAnimation": )"
                                R"({{"Skeleton": "{}"}}}}}})",
                                resource));
    }

    std::vector<AtlasSprite> sprites;
    for (const auto& entry : pictures.Entries()) sprites.push_back(SpriteOf(entry.Data.Sprite, entry.Texels, 1));
    WriteAtlas(files, folder, sprites);
}

/// The smallest part of `picture` that holds all its ink. `pivot`, in texels from the top left, moves along.
Raster Trimmed(const Raster& picture, Vec2& pivot) {
    // The limits start inside out, so the first inked texel sets both. Without ink they stay that
    // way, and the size is clamped to 0 below.
    glm::ivec2 first(picture.Width(), picture.Height());
    glm::ivec2 last(0);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).A == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    // Both limits are inclusive: ink in columns 3 to 9 makes 7 texels.
    Raster trimmed(std::max(last.x - first.x + 1, 0), std::max(last.y - first.y + 1, 0));
    for (int y = 0; y < trimmed.Height(); ++y) {
        for (int x = 0; x < trimmed.Width(); ++x) trimmed.At(x, y) = picture.At(first.x + x, first.y + y);
    }
    pivot -= Vec2(first);
    return trimmed;
}

// Runs on a thread of its own for each fighter, so it keeps its pictures in a local set. Both
// portraits are posed from the same figure, which is built once.
std::array<AtlasSprite, 2> PaintPortraits(const std::string& name, const Look& look, const Wardrobe::Part& rig,
                                          const Wardrobe::Part& sittings) {
    PictureSet pictures("", PORTRAIT_DENSITY);
    const SkeletonData figure = BuildFigure(look, rig, {sittings}, pictures);

    const Portrait bust(figure, pictures, "avatar", SETTLING_TIME);
    // The window is given in drawn units, but the portrait measures in those of the scaled figure.
    const float window = AVATAR_WINDOW * figure.Scale;
    Raster avatar =
        bust.Paint(Rect::Around(bust.PlaceOf("face"), Vec2(window)), AVATAR_PIXELS * AVATAR_TEXELS_PER_PIXEL / window);

    const Portrait whole(figure, pictures, "full", SETTLING_TIME);
    constexpr float DENSITY = FULL_PIXELS_PER_UNIT * FULL_TEXELS_PER_PIXEL;
    // The neck is measured in texels from the top left, as Trimmed expects, hence the negative
    // density for y.
    Vec2 neck = (whole.PlaceOf("head") - whole.Bounds().At({0, 1})) * Vec2(DENSITY, -DENSITY);
    Raster full = Trimmed(whole.Paint(whole.Bounds(), DENSITY), neck);
    // Must follow Trimmed, which has moved the neck and changed the size it is a share of. The
    // share still counts from the top, so 0.2 is passed on as 0.8 from the bottom.
    neck /= Vec2(full.Width(), full.Height());

    return {
        SpriteOf(fmt::format("Portraits/{}/Avatar", name), std::move(avatar), AVATAR_TEXELS_PER_PIXEL),
        SpriteOf(fmt::format("Portraits/{}/Full", name), std::move(full), FULL_TEXELS_PER_PIXEL, {neck.x, 1 - neck.y})};
}

void BakePortraits(JobFiles& files, const Paths& fighters, const Paths& parts) {
    const Wardrobe wardrobe = ReadWardrobe(files, parts);
    const Wardrobe::Part rig = ReadSource(files, RIG_PATH);
    const Wardrobe::Part sittings = ReadSource(files, SITTINGS_PATH);
    std::vector<std::future<std::array<AtlasSprite, 2>>> painters;
    for (const std::string& path : fighters) {
        // The look is made here, before the thread starts, and std::async copies all the
        // arguments, so the painters share no data through them.
        painters.push_back(std::async(std::launch::async, PaintPortraits, NameOf(path),
                                      wardrobe.Dress(ReadSource(files, path), 1), rig, sittings));
    }
    std::vector<AtlasSprite> sprites;
    // Collected in the order of the fighters, not in the order of finishing, so the atlas gets its
    // sprites in the same sequence each time. An exception from a painter is thrown again here.
    for (auto& painter : painters) std::ranges::move(painter.get(), std::back_inserter(sprites));
    // A battle shows six whole figures at most, and should not have to load the other two dozen.
    for (int group = 0; AtlasSprite & sprite : sprites) sprite.PageGroup = sprite.Path.ends_with("/Full") ? ++group : 0;
    WriteAtlas(files, "Portraits", sprites);
}

Paths Joined(Paths first, const Paths& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

void AddFighterJobs(Baker& baker) {
    const Paths fighters = baker.Claim("Fighters", ".fighter");
    const Paths parts = baker.Claim("Fighters", ".parts");
    const Paths animations = baker.Claim("Fighters/Animations", ".skeleton");
    // The result is not needed, as the rig and the sittings are read by their fixed paths.
    baker.Claim("Fighters", ".skeleton");
    if (fighters.empty()) return;

    // Stands for the cipher's settings, so that changing them bakes the skeletons again.
    const std::string cipherMark = Crypto::ToHex(EncDec::Encrypt(ByteView{}, EncDec::SkeletonPassword()));
    for (const std::string& path : fighters) {
        // The lambda captures copies, so it can run after this function has returned.
        baker.Add({path, FIGHTER_VERSION, Joined(Joined(parts, animations), {cipherMark}),
                   [=](JobFiles& files) { BakeFighter(files, path, parts, animations); }});
    }
    // Animations are left out of the list because portraits are posed from the sittings alone.
    baker.Add({SITTINGS_PATH, FIGHTER_VERSION + PORTRAITS_VERSION, Joined(fighters, parts),
               [=](JobFiles& files) { BakePortraits(files, fighters, parts); }});
}

void AddSkeletonJobs(Baker& baker) {
    for (const std::string& path : baker.Claim("", ".skeleton")) {
        const auto run = [path](JobFiles& files) {
            const std::string text = files.Read(path);
            // The result is dropped: the text is parsed only for the errors this may raise, and is
            // written out unchanged.
            ReadSkeletonText(text, path);
            files.Write(path, text);
        };
        baker.Add({.Name = path, .Run = run});
    }
}

}  // namespace Bake

/*
 * Checks the shipped content as data: it builds object templates from the asset files and compares
 * what they hold with the game's own constants, without playing a fight. The first test takes its
 * list from WholeTemplates and looks inside each entry; the later ones go over the screens, the
 * tutorial's overlay, and the arenas together with the camera and the fighters. The helpers in
 * between answer small structural questions: whether a picture is opaque, whether an object stops
 * a finger, whether rectangles leave a gap. The expected measures of the battle stand together in
 * World, so a deliberate change of an arena's size has to be made there too.
 */
#include <set>

#include "battle/BattleCamera.h"
#include "battle/MapInfo.h"
#include "battle/tutorial/TutorialCanvas.h"
#include "content/AuthoredContent.h"
#include "fighters/FighterPhysicController.h"
#include "foundation/data/ConfigAI.h"
#include "foundation/data/ConfigBattleMap.h"
#include "foundation/data/GlobalInfo.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "platform/render/Picture.h"
#include "platform/ui/PointerTarget.h"
#include "services/iap/GameIAP.h"
#include "skills/effects/BackgroundMotion.h"

using namespace testing;

namespace {

using TemplateData = AuthoredContent;

/// Adds the text of every member of that name, at any depth.
void GatherTexts(const Json& json, std::string_view key, std::set<std::string>& texts) {
    // A member that is not a string is skipped here but still searched by the recursion below,
    // which visits every value. The set drops repeats.
    if (const Json* member = json.Find(key); member && member->IsString()) texts.insert(member->AsString());
    if (json.IsArray()) {
        for (const Json& element : json.AsArray()) GatherTexts(element, key, texts);
    } else if (json.IsObject()) {
        for (const auto& [name, member] : json.AsObject()) GatherTexts(member, key, texts);
    }
}

/// Data assets are read as their own types, when the game boots or a fighter is loaded.
bool IsData(std::string_view resource) {
    // The regex has to match the whole name: "Skills/X/Ultimate" is data, while
    // "Skills/X/UltimateFlash" is not, and "Settings" matches only itself.
    return Value(std::string(resource), MatchesRegex("(CharacterInfo|Config|DataTable)/.*|Skills/.*/Ultimate|"
                                                     "Scenes/Index|Services/Tips|Layers|Settings"));
}

/// Every object template but the pieces that are complete only in the files that extend them.
std::vector<Prefab> WholeTemplates() {
    // The names come without their extension, which is why ".json" is added before reading.
    std::vector<std::string> resources = Assets::List("");
    std::set<std::string> extended;
    for (const std::string& resource : resources) {
        // This runs over the full list, before the data assets are removed below, so that a
        // template extended from any file is known by the time a build fails.
        GatherTexts(Json::Parse(Assets::ReadFile(resource + ".json")), "extends", extended);
    }
    std::erase_if(resources, IsData);

    std::vector<Prefab> templates;
    for (const std::string& resource : resources) {
        try {
            // Called for its exception alone: a template joins the list only after its tree could
            // be built. Errors other than AssetError are not caught and end the test.
            Prefab(resource).Root();
            templates.emplace_back(resource);
        } catch (const AssetError& error) {
            // An incomplete template is tolerated only if some file extends it. The failure is
            // recorded without leaving the loop, so one run reports every broken template.
            EXPECT_TRUE(extended.contains(resource)) << error.what();
        }
    }
    return templates;
}

/// Tells whether sprites hide everything behind them, by the atlas pages as they are shipped.
class Opacity {
public:
    // True if each texel of the sprite has full alpha. Decoding a page is slow and many sprites
    // share one, so an instance keeps the pages it has read; use one instance for a whole loop.
    bool IsOpaque(const Sprite& sprite) {
        // Inserts an empty picture for a page not seen before, and isNew tells that it still has
        // to be loaded.
        const auto [page, isNew] = mPages.try_emplace(sprite->Page->File);
        if (isNew) page->second = Picture::LoadPng(Assets::Root() / sprite->Page->File);
        const Picture& texels = page->second;
        // The texel rectangle runs from the sprite's bottom left to its top right, on a page whose first row is its
        // top.
        const glm::ivec2 from(sprite->Texels.Min.x, sprite->Texels.Max.y),
            to(sprite->Texels.Max.x, sprite->Texels.Min.y);
        // Rows count downwards from the page's top, so Max.y is the smaller row number and the
        // loop runs from it to Min.y, which is excluded.
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                // Four bytes to a texel, alpha last. On a page 8 texels wide, texel (3, 2) has its
                // alpha at 4 * (2 * 8 + 3) + 3 = 79. A rectangle that runs past the end of the
                // data makes at() throw.
                if (texels.Pixels.at(4 * (y * texels.Size.x + x) + 3) < 255) return false;
            }
        }
        return true;
    }

private:
    std::map<std::string, Picture> mPages;
};

/// What a finger that lands on the object stops at.
bool TakesInput(const SceneObject& object) {
    // Only the object's own components count, neither its children nor whether it is active;
    // callers walk the tree themselves when they need more.
    if (const auto image = object.Get<Image>(); image && image->IsEnabled() && image->BlocksInput) return true;
    return std::ranges::any_of(object.Components(), [](const Component& component) {
        return component.IsEnabled() && dynamic_cast<const PointerTarget*>(&component);
    });
}

// The slack absorbs rounding in the layout: an outer edge 0.005 inside the inner one still covers
// it, one 0.02 inside does not.
bool Covers(const Rect& outer, const Rect& inner) {
    constexpr float SLACK = 0.01f;
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min + SLACK)) &&
           glm::all(glm::greaterThanEqual(outer.Max, inner.Max - SLACK));
}

TEST_F(TemplateData, EveryOneIsBuiltAndAllThatItNamesExists) {
    const std::vector<Prefab> templates = WholeTemplates();
    // A list that came out empty or cut short would let the loop below pass without checking
    // anything, so one template that must exist is asked for first.
    ASSERT_THAT(templates, Contains(Prefab("Scenes/Battle")));
    std::set<std::string> products;
    for (const Prefab& prefab : templates) {
        SCOPED_TRACE(prefab.Resource());
        EXPECT_NO_THROW(prefab.Preload());
        ForEachObject(prefab.Root(), [](const SceneObject& object) {
            const auto skeleton = object.Get<SkeletonAnimation>();
            // Without a skeleton or a start animation there is no name to look up.
            if (!skeleton || !skeleton->Skeleton || skeleton->StartAnimation.empty()) return;
            EXPECT_NO_THROW(skeleton->Data().Animation(skeleton->StartAnimation));
        });
        // Read from the JSON document and not from the built objects, so names at any depth are
        // found whichever component holds them.
        if (prefab.Root().Get<BaseUIMenu>()) GatherTexts(Assets::Document(prefab.Resource()), "PackName", products);
    }

    // A card without a product is a pattern, which its screen fills in.
    products.erase("");
    // Without this, a renamed "PackName" member would leave the set empty and the check below
    // would pass for nothing.
    ASSERT_THAT(products, Not(IsEmpty()));
    for (const auto& [id, pack] : GameIAP::I().CurrentPackages()) products.erase(id);
    EXPECT_THAT(products, IsEmpty()) << "the store does not sell these";
}

TEST_F(TemplateData, EveryScreenLiesInItsLayerAndHidesAndHoldsBackWhatIsBelow) {
    // A stand-in for a layer of the stack, which never wakes what is put into it.
    const Handle<SceneObject> layer = SceneObject::Create("Layer", &CanvasManager::UICanvas()->Object());
    layer->SetActive(false);
    // Anchors at both corners with no insets stretch the layer over the whole canvas, so its world
    // rectangle is the area that a screen has to cover.
    layer->SetAnchors(Vec2(0), Vec2(1));
    layer->SetInsets(0, 0, 0, 0);
    const Rect screenArea = layer->WorldRect();

    Opacity opacity;
    int screens = 0;
    for (const std::string& resource : Assets::List("UI")) {
        // Takes "UI/Name" and "UI/Popup/Name" and skips anything nested deeper.
        if (!Value(resource, MatchesRegex("UI/(Popup/)?[^/]*"))) continue;
        SCOPED_TRACE(resource);
        const Handle<SceneObject> root = Prefab(resource).Instantiate(layer);
        const auto screen = root->Get<BaseUIMenu>();
        // Templates without a BaseUIMenu are parts of screens; they are neither checked nor
        // counted.
        if (!screen) continue;
        ++screens;
        const bool isPopup = resource.starts_with("UI/Popup/");
        EXPECT_EQ(screen->UILayer(), isPopup ? eUILayer::Popup : eUILayer::Menu);
        // The battle's HUD follows the opposite rule: its root must let fingers through, so it
        // needs no cover and skips the checks below. Buttons deeper inside it are not looked at.
        if (resource.ends_with(GlobalInfo::UIMenuBattle)) {
            EXPECT_FALSE(TakesInput(*root)) << "fingers would not reach the touch controls below the HUD";
            continue;
        }

        // A full screen carries its cover on its root, a popup on its first child. Reordering a
        // popup's children therefore breaks this lookup.
        const auto cover = (isPopup ? *root->Child(0) : *root).Get<Image>();
        ASSERT_TRUE(cover);
        // All three are needed: a cover that is disabled or inactive, or that does not block,
        // would let touches fall through to the screen below.
        EXPECT_TRUE(cover->BlocksInput && cover->IsEnabled() && cover->Object().IsActive());
        EXPECT_TRUE(Covers(cover->Object().WorldRect(), screenArea));
        if (isPopup) continue;

        // A popup only dims the screen below it; a full screen hides the one below.
        EXPECT_EQ(cover->Tint.a, 1);
        // Where no bottom tint is set, the alpha of a default Color is tested in its place.
        EXPECT_EQ(cover->BottomTint.value_or(Color()).a, 1);
        EXPECT_THAT(cover->Fit, AnyOf(ImageFit::Stretch, ImageFit::Cover));
        // An image without a picture shows its tint alone, which was checked above. The message is
        // built only on failure, and failing requires a picture, so the null case never reaches
        // the dereference.
        EXPECT_TRUE(!cover->Picture || opacity.IsOpaque(cover->Picture)) << cover->Picture->Resource;
        const auto fader = root->Get<Fader>();
        // A screen without a fader counts as fully shown.
        EXPECT_EQ(fader ? fader->Alpha : 1, 1);
    }
    // Fails if the pattern or the folder changes so that no screen is found at all.
    EXPECT_GT(screens, 0);
    Destroy(layer);
}

TEST_F(TemplateData, TheTutorialLiesOverEveryScreenAndTakesOnlyTheTouchesThatItAllows) {
    const SceneObject *stack = nullptr, *overlay = nullptr;
    // Only direct children of the root are searched, so both canvases must stay at the top level
    // of the scene.
    for (const SceneObject& object : Prefab("Scenes/Main").Root().Children()) {
        if (object.Get<CanvasManager>()) stack = &object;
        if (object.Get<TutorialCanvas>()) overlay = &object;
    }
    ASSERT_TRUE(stack && overlay);
    EXPECT_TRUE(overlay->IsActive());
    // The canvas with the higher sorting order is drawn on top, so equal orders are not enough.
    EXPECT_GT(overlay->Get<Canvas>()->SortingOrder, stack->Get<Canvas>()->SortingOrder);

    const TutorialCanvas& tutorial = *overlay->Get<TutorialCanvas>();
    ASSERT_EQ(tutorial.IgnoreImage.size(), 7);
    // The panels are allowed one by one, without their children, but the skip button with its
    // whole subtree. Anything else in the overlay that takes input would swallow touches meant for
    // the game.
    std::set<const SceneObject*> allowed;
    for (const Handle<SceneObject>& panel : tutorial.IgnoreImage) {
        EXPECT_TRUE(TakesInput(*panel)) << panel->Name;
        allowed.insert(panel.Get());
    }
    ForEachObject(tutorial.SkipButton->Object(), [&](const SceneObject& object) { allowed.insert(&object); });
    EXPECT_TRUE(TakesInput(tutorial.SkipButton->Object()));
    ForEachObject(*overlay, [&](const SceneObject& object) {
        EXPECT_TRUE(!TakesInput(object) || allowed.contains(&object)) << object.Name << " takes fingers";
    });
}

/// The measures of the battle's world, which the camera's constants and the skills' are made to fit.
struct World {
    // With the sky at 130 and the highest target at 78, the closest zoom needs a half height of at
    // least 130 - 78 = 52.
    float left = -300, right = 300, ground = 0, sky = 130;
    /// The camera must never aim higher than this.
    float highestTarget = 78;
    // The same height as the bottom of the backdrop below; a higher picture would leave a bare
    // strip under the ground.
    float groundPictureBottom = -30;
    /// What the camera can show, close-ups included.
    Rect backdrop{{-400, -30}, {400, 135}};
    // Both lie at half the height of the capsule, so that its lower end rests on the ground: 17 -
    // 34 / 2 = 0.
    Vec2 p1Spawn{-40, 17}, p2Spawn{40, 17};
    Vec3 cameraStart{0, 37, -30};
    Vec2 capsule{14, 34};
    float meleeBoxHeight = 30, meleeRange = 22;
};

/// Whether the rectangles together leave no gap in `area`.
bool Tiles(const std::vector<Rect>& pieces, const Rect& area) {
    std::vector<float> cuts{area.Min.x, area.Max.x};
    for (const Rect& piece : pieces) {
        for (const float x : {piece.Min.x, piece.Max.x}) {
            if (x > area.Min.x && x < area.Max.x) cuts.push_back(x);
        }
    }
    std::ranges::sort(cuts);
    for (std::size_t cut = 0; cut + 1 < cuts.size(); ++cut) {
        const float middle = (cuts[cut] + cuts[cut + 1]) / 2;
        std::vector<std::pair<float, float>> spans;
        for (const Rect& piece : pieces) {
            // Edges shared by several pieces make strips of no width; the inclusive comparison
            // counts the neighbours on both sides there.
            if (piece.Min.x <= middle && piece.Max.x >= middle) spans.emplace_back(piece.Min.y, piece.Max.y);
        }
        // Sorted by lower edge, the spans can be climbed in one pass: once one starts above the
        // height reached, all later ones do too, and the gap is real. Spans 0 to 5 and 4 to 9
        // reach 9, which fails an area 10 high.
        std::ranges::sort(spans);
        float reached = area.Min.y;
        for (const auto& [from, to] : spans) {
            if (from > reached) break;
            reached = std::max(reached, to);
        }
        if (reached < area.Max.y) return false;
    }
    return true;
}

TEST_F(TemplateData, TheArenasTheCameraAndTheFightersShareOneWorld) {
    const World world;
    const SceneObject& battle = Prefab("Scenes/Battle").Root();
    const SceneObject& cameraObject = *battle.Find("BattleCamera");
    const BattleCamera& camera = *cameraObject.Get<BattleCamera>();
    EXPECT_EQ(cameraObject.Position(), world.cameraStart);
    EXPECT_LE(world.sky - camera.MinCameraOrthographicSize, world.highestTarget);
    // Slow motion closes in to four fifths of the closest zoom, and is not held inside the arena.
    const float closeUp = 0.8f * camera.MinCameraOrthographicSize;

    Opacity opacity;
    for (const ConfigBattleMapRecord& record : ConfigDataManager::configBattleMap->records) {
        SCOPED_TRACE(record.prefab);
        const SceneObject& arena = Prefab(fmt::format(GameConfig::MAP_PATH, record.prefab)).Root();
        const MapInfo& map = *arena.Get<MapInfo>();
        EXPECT_EQ(Vec4(map.left, map.right, map.ground, map.sky),
                  Vec4(world.left, world.right, world.ground, world.sky));
        EXPECT_EQ(Vec2(map.p1SpawmPoint->Position()), world.p1Spawn);
        EXPECT_EQ(Vec2(map.p2SpawmPoint->Position()), world.p2Spawn);
        EXPECT_EQ(map.MapGround->Get<SpriteRenderer>()->Bounds().Min.y, world.groundPictureBottom);

        // The opaque pictures, each with the share of the camera's travel that it follows.
        struct Layer {
            Rect Bounds;
            Vec2 Follows;
        };
        std::vector<Layer> layers;
        ForEachObject(arena, [&](const SceneObject& object) {
            const auto picture = object.Get<SpriteRenderer>();
            // A picture with any translucent texel cannot close a gap, so it is left out even if
            // it would cover one.
            if (!picture || !picture->Picture || !opacity.IsOpaque(picture->Picture)) return;
            Layer layer{picture->Bounds(), Vec2(0)};
            // Starts at the object itself and climbs; the nearest motion wins. With none on the
            // way up, the layer keeps a share of 0 and stays put in the world.
            for (const SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
                if (const auto motion = holder->Get<MovingForgeGround>()) {
                    // The layer's shift below is measured from the camera's start, so it is only
                    // right for a motion centred there.
                    EXPECT_EQ(motion->CenterPos, world.cameraStart) << holder->Name;
                    layer.Follows = motion->MovingPercent;
                    break;
                }
            }
            layers.push_back(layer);
        });
        // The size is half the height of the view. The close-up and both ends of the zoom range
        // are tried; sizes in between are not.
        for (const float size : {closeUp, camera.MinCameraOrthographicSize, camera.MaxCameraOrthographicSize}) {
            const Vec2 half(size * Screen::Aspect(), size);
            constexpr float STEP = 2;
            // The camera's centre stays half a view inside the backdrop. With a half width of 80
            // it runs from -320 to 320. A view larger than the backdrop gives an empty range and
            // checks nothing.
            for (float x = world.backdrop.Min.x + half.x; x <= world.backdrop.Max.x - half.x; x += STEP) {
                for (float y = world.backdrop.Min.y + half.y; y <= world.backdrop.Max.y - half.y; y += STEP) {
                    const Vec2 travel = Vec2(x, y) - Vec2(world.cameraStart);
                    std::vector<Rect> pieces;
                    for (const Layer& layer : layers) {
                        // A share of 0.5 moves a layer by 20 when the camera stands 40 to the
                        // right of its start; a share of 1 keeps it fixed in the view.
                        pieces.push_back(
                            {layer.Bounds.Min + travel * layer.Follows, layer.Bounds.Max + travel * layer.Follows});
                    }
                    // Asserts, so that the first gap ends the test instead of repeating the
                    // failure for each neighbouring position.
                    ASSERT_TRUE(Tiles(pieces, Rect::Around({x, y}, 2.0f * half)))
                        << "a gap in the view of a camera at " << x << ", " << y << " with a size of " << size;
                }
            }
        }
    }

    for (const char* side : {GameConfig::PLAYER_PREFAB_PATH, GameConfig::NPC_PREFAB_PATH}) {
        SCOPED_TRACE(side);
        const SceneObject& fighter = Prefab(side).Root();
        const CapsuleCollider& body = *fighter.Find("BODY")->Get<CapsuleCollider>();
        EXPECT_EQ(body.Size, world.capsule);
        EXPECT_EQ(body.Offset, Vec2(0));
        // Compares addresses: the first capsule found from the root, inactive ones included, has
        // to be the one on BODY.
        EXPECT_EQ(fighter.GetInChildren<CapsuleCollider>(Inactive::Include).Get(), &body)
            << "the physics moves another capsule";
        EXPECT_EQ(fighter.Find("BODY/ATK_COLLIDER")->Get<BoxCollider>()->Size.y, world.meleeBoxHeight);
    }
    // A fighter's skeleton hangs from its root so that its feet, at the skeleton's origin, touch the ground.
    EXPECT_EQ(world.p1Spawn.y + GlobalInfo::CharacterOffset.y, world.ground);
    ForEachLevel([](const CharacterInfo& level) {
        constexpr float SOLES = 0.1f;
        PosedSkeleton skeleton(SkeletonOf(level));
        std::vector<SkeletonQuad> quads;
        skeleton.BuildQuads(0, quads);
        // If a skeleton yields no quads this stays infinite, and the check below fails instead of
        // passing.
        float lowest = INFINITY;
        for (const SkeletonQuad& quad : quads) {
            for (const Vec2& corner : quad.Corners) lowest = std::min(lowest, corner.y);
        }
        EXPECT_NEAR(lowest, 0, SOLES) << "the feet are not at the skeleton's origin";
    });
    for (const ConfigAIRecord& mind : ConfigDataManager::configAI->records) {
        EXPECT_EQ(mind.melee_range, world.meleeRange);
    }
}

}  // namespace

#include <set>

#include "content/AuthoredContent.h"
#include "foundation/data/GlobalInfo.h"
#include "platform/Ui.h"
#include "services/iap/GameIAP.h"

using namespace testing;

namespace {

using TemplateData = AuthoredContent;

/// Adds the text of every member of that name, at any depth.
void GatherTexts(const Json& json, std::string_view key, std::set<std::string>& texts) {
    if (const Json* member = json.Find(key); member && member->IsString()) texts.insert(member->AsString());
    if (json.IsArray()) {
        for (const Json& element : json.AsArray()) GatherTexts(element, key, texts);
    } else if (json.IsObject()) {
        for (const auto& [name, member] : json.AsObject()) GatherTexts(member, key, texts);
    }
}

/// Data assets are read as their own types, when the game boots or a fighter is loaded.
bool IsData(std::string_view resource) {
    return Value(std::string(resource), MatchesRegex("(CharacterInfo|Config|DataTable)/.*|Skills/.*/Ultimate|"
                                                     "Scenes/Index|Services/Tips|Layers|Settings"));
}

/// Every object template but the pieces that are complete only in the files that extend them.
std::vector<Prefab> WholeTemplates() {
    std::vector<std::string> resources = Assets::List("");
    std::set<std::string> extended;
    for (const std::string& resource : resources) {
        GatherTexts(Json::Parse(Assets::ReadFile(resource + ".json")), "extends", extended);
    }
    std::erase_if(resources, IsData);

    std::vector<Prefab> templates;
    for (const std::string& resource : resources) {
        try {
            Prefab(resource).Root();
            templates.emplace_back(resource);
        } catch (const AssetError& error) {
            EXPECT_TRUE(extended.contains(resource)) << error.what();
        }
    }
    return templates;
}

TEST_F(TemplateData, EveryOneIsBuiltAndAllThatItNamesExists) {
    const std::vector<Prefab> templates = WholeTemplates();
    ASSERT_THAT(templates, Contains(Prefab("Scenes/Battle")));
    std::set<std::string> products;
    for (const Prefab& prefab : templates) {
        SCOPED_TRACE(prefab.Resource());
        EXPECT_NO_THROW(prefab.Preload());
        ForEachObject(prefab.Root(), [](const SceneObject& object) {
            const auto skeleton = object.Get<SkeletonAnimation>();
            if (!skeleton || !skeleton->Skeleton || skeleton->StartAnimation.empty()) return;
            EXPECT_NO_THROW(skeleton->Data().Animation(skeleton->StartAnimation));
        });
        if (prefab.Root().Get<BaseUIMenu>()) GatherTexts(Assets::Document(prefab.Resource()), "PackName", products);
    }

    // A card without a product is a pattern, which its screen fills in.
    products.erase("");
    ASSERT_THAT(products, Not(IsEmpty()));
    for (const auto& [id, pack] : GameIAP::I().CurrentPackages()) products.erase(id);
    EXPECT_THAT(products, IsEmpty()) << "the store does not sell these";
}

TEST_F(TemplateData, EveryScreenLiesInItsLayerAndLetsNoFingerThrough) {
    int screens = 0;
    for (const std::string& resource : Assets::List("UI")) {
        if (!Value(resource, MatchesRegex("UI/(Popup/)?[^/]*"))) continue;
        SCOPED_TRACE(resource);
        const SceneObject& root = Prefab(resource).Root();
        const auto screen = root.Get<BaseUIMenu>();
        if (!screen) continue;
        ++screens;
        const bool isPopup = resource.starts_with("UI/Popup/");
        EXPECT_EQ(screen->UILayer(), isPopup ? eUILayer::Popup : eUILayer::Menu);
        if (resource.ends_with(GlobalInfo::UIMenuBattle)) continue;

        const auto cover = (isPopup ? *root.Child(0) : root).Get<Image>();
        ASSERT_TRUE(cover);
        EXPECT_TRUE(cover->BlocksInput && cover->IsEnabled() && cover->Object().IsActive());
    }
    EXPECT_GT(screens, 0);
}

}  // namespace

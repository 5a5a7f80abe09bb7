/*
 * Lets battle tests run through to the menus that follow, without loading the real ones. The
 * constructor replaces those screens with prefabs that hold a `RecordingScreen`, whose `Params` a
 * test reads through `ParamsOf`. The other helpers knock fighters out, wait for screens and count
 * events.
 */
#include "battle/BattleScreensFixture.h"

#include "battle/PreBattleMenu.h"

REGISTER_COMPONENT(RecordingScreen)

BattleScreensFixture::BattleScreensFixture() {
    const auto standIn = [](const std::string& screen, const char* layer) {
        // `fmt` turns the doubled braces into single ones. The JSON names the component, which is
        // why it has to be registered above.
        Assets::Override(GlobalInfo::UIDefaultPath + screen,
                         fmt::format(R"({{"components": {{"RecordingScreen": {{"_UILayer": "{}"}}}}}})", layer));
    };
    for (const auto menu : {GlobalInfo::UIMenuMain, GlobalInfo::UIMenuChooseFighter, GlobalInfo::UIMenuStoryMode,
                            GlobalInfo::UIMenuTournament}) {
        standIn(menu, "Menu");
    }
    for (const auto popup :
         {GlobalInfo::UIPopupSuggestCharacter, GlobalInfo::UIPopupIAPPack, GlobalInfo::UIPopupBuyFighter}) {
        standIn(popup, "Popup");
    }
}

void BattleScreensFixture::Fell(BaseCharacter& (*fighterOnField)(), int count) {
    for (int fallen = 0; fallen < count; ++fallen) {
        CalmEnemies();
        // `fighterOnField` is called afresh each time, because a fallen fighter is replaced by
        // another object. The wait keeps one fighter from being counted twice.
        ASSERT_TRUE(StepUntil([&] { return !fighterOnField().isDead(); }));
        KnockOut(fighterOnField());
        StepFrames();
    }
}

bool BattleScreensFixture::StepUntilShown(std::string_view screen) {
    return StepUntil([&] { return static_cast<bool>(CanvasManager::IsSpecificUIShown(screen)); });
}

void BattleScreensFixture::ExpectArrivalAt(std::string_view menu) {
    ASSERT_TRUE(StepUntilShown(menu)) << "still on " << TopScreen();
    EXPECT_FALSE(Scenes::IsLoaded(PreBattleMenu::BATTLE_SCENE));
    EXPECT_FALSE(CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuBattle));
    EXPECT_EQ(CanvasManager::UICanvas()->RenderCamera, GameManager::I().UICamera);
    EXPECT_EQ(Time::Scale(), 1);

    // Gives an advertisement a second to appear over the menu. If one does, it is closed, so that
    // the caller goes on with the menu itself.
    StepSeconds(1);
    if (!Find("Interstitial")) return;
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find("Interstitial/Continue")); }));
    Tap("Interstitial/Continue");
}

const MenuParams& BattleScreensFixture::ParamsOf(std::string_view screen) {
    // The reference points into the screen, so it may be used only while that screen exists.
    return CanvasManager::IsSpecificUIShown(screen).As<RecordingScreen>()->Params;
}

void BattleScreensFixture::DoubleClick(std::string_view path) {
    const Handle<Button> button = Find(path)->Get<Button>();
    button->Click();
    button->Click();
}

int BattleScreensFixture::CountEvents(std::string_view beginning) const {
    return static_cast<int>(
        std::ranges::count_if(Events(), [&](const auto& event) { return event.starts_with(beginning); }));
}

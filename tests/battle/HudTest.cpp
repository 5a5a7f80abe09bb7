/*
 * Checks the screen before a battle and the display during it. `PreBattle` tests boot a saved
 * player themselves and follow what a battle counts, shows and waits for before the fight. `Hud`
 * tests start in a fight with calm enemies, so that health, combos and cooldowns change only as
 * the test says. Many of them step to just before and just after a time limit, so the order and
 * length of the steps matter.
 */
#include <set>

#include "battle/BattleScreensFixture.h"
#include "battle/MapInfo.h"
#include "battle/PreBattleMenu.h"
#include "foundation/data/ConfigBattleMap.h"
#include "foundation/data/ConfigDataManager.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/team/ChooseFighterMenu.h"
#include "platform/Input.h"
#include "platform/Render.h"
#include "platform/TouchControls.h"
#include "services/ads/AdsManager.h"

namespace {

using PreBattle = BattleScreensFixture;

class Hud : public BattleScreensFixture {
protected:
    void SetUp() override {
        StartFight();
        CalmEnemies();
    }

    static BattleMenu& Menu() { return BattleMenu::I(); }
    static Sprite AvatarOf(int id) { return ConfigDataManager::Fighter(id).avatar; }
};

TEST_F(PreBattle, FillsEmptyOpponentSlotsWithStrangersAndStaysForASecond) {
    Boot(SEASONED_PLAYER);
    // Only just enough fighters, so that a repeat cannot be missed by luck.
    ConfigDataManager::availableFighters = {0, 2, 23, 5, 6, 7};
    BeginBattle({.Enemy = {NO_FIGHTER, 5, NO_FIGHTER}});
    EXPECT_THAT(GameManager::I().P2FighterID, testing::UnorderedElementsAre(5, 6, 7));
    EXPECT_EQ(GameManager::I().P2FighterID[1], 5);
    const auto screen = CanvasManager::GetCurrentMenu().As<PreBattleMenu>();
    EXPECT_EQ(screen->P1Image[0]->Picture, ConfigDataManager::Fighter(23).avatar_full);
    // The small avatars run on from the player's three to the opponents, so 3 + 1 is the second
    // opponent.
    EXPECT_EQ(screen->SelectedCharacterSmallAvatar[4]->Picture, ConfigDataManager::Fighter(5).avatar_full);

    // Together the two steps make 1.1 seconds, so the change must come between 0.95 and 1.1.
    StepSeconds(0.95);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuPreBattle);
    StepSeconds(0.15);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuBattle);
}

TEST_F(PreBattle, ASecondPushCountsNothingAndTwoLockedFightersUseOneTrial) {
    Boot(SEASONED_PLAYER);
    ChooseFighterMenu::FreeTryAdsActivated = true;
    const BattleSetup setup{.Mode = GameMode::STORY, .Player = {0, 5, 6}, .Mission = 2};
    BeginBattle(setup);
    // Opens the same battle again. The counts below must be those of a single battle: one match
    // more than the player's 10, and one play of the mission.
    EnterFight(setup);

    EXPECT_EQ(GameData::I().GetMatchCount(), 11);
    EXPECT_EQ(GameData::I().GetStoryMissionPlayTime(2), 1);
    // Fighters 5 and 6 are both locked, yet one trial is used, and the flag is cleared with it.
    EXPECT_EQ(DailyTaskManager::I().GetData().At("FreeTryUsed").Dump(), "1");
    EXPECT_FALSE(ChooseFighterMenu::FreeTryAdsActivated);
    EXPECT_EQ(GameData::I().LastSelectFighter(), setup.Player);
}

TEST_F(PreBattle, EachModeCountsItsOwn) {
    Boot(SEASONED_PLAYER);
    // The totals are matches, versus battles and tournament battles. They carry over from row to
    // row: training adds nothing to the 10, and the single versus battle still counts in the last
    // row.
    const std::pair<GameMode, std::array<int, 3>> totalsAfter[] = {{GameMode::TRAINING, {10, 0, 0}},
                                                                   {GameMode::SURVIVAL, {11, 0, 0}},
                                                                   {GameMode::VERSUS, {12, 1, 0}},
                                                                   {GameMode::TOURNAMENT, {13, 1, 1}}};
    for (const auto& [mode, totals] : totalsAfter) {
        BeginBattle({.Mode = mode});
        // Leaves the screen before the fight starts, so these counts are made on entering it.
        CanvasManager::PopTop(eUILayer::Menu);
        const DailyTaskManager& daily = DailyTaskManager::I();
        EXPECT_EQ((std::array{GameData::I().GetMatchCount(), daily.GetMissionProgress(DailyMission::PLAY_VERSUS),
                              daily.GetMissionProgress(DailyMission::PLAY_TOURNAMENT)}),
                  totals);
    }
    EXPECT_EQ(DailyTaskManager::I().GetData().At("FreeTryUsed").Dump(), "0");
}

TEST_F(PreBattle, AnAdBeforeTheFightHoldsTheIntroUntilItCloses) {
    Boot(SEASONED_PLAYER);
    // Half the battles have one.
    for (int battle = 0; battle < 8 && !Find("Interstitial"); ++battle) {
        ASSERT_TRUE(StepUntil([] { return AdsManager::I().IsInterstitialAvailabie(); }, 90));
        BeginBattle({});
        ASSERT_TRUE(StepUntil([] {
            // Set again at every check, so that the feature stays on even if the configuration is
            // written meanwhile.
            GameRemoteConfig::I().PreBattleAdsFeature = true;
            return IsFightOn() || Find("Interstitial");
        }));
        if (Find("Interstitial")) break;
        // This battle had no advertisement, so it is left through the pause menu and the next
        // round begins from there.
        Tap("PauseButton");
        Tap("Exit");
        ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);
    }
    ASSERT_TRUE(Find("Interstitial"));
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find("Interstitial/Continue")); }));
    // Game time stands still under the advertisement, so even five more seconds must not bring the
    // fight on.
    StepSeconds(5);
    EXPECT_FALSE(IsFightOn());

    Tap("Interstitial/Continue");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(StepUntil(IsFightOn, 4));
}

TEST_F(PreBattle, AStoryBattleIsFoughtInItsMissionsArena) {
    Boot(SEASONED_PLAYER);
    const auto groundOf = [](const MapInfo& arena) { return arena.MapGround->Get<SpriteRenderer>()->Picture; };
    const auto& missions = GlobalInfo::GetConfigStoryMode().Data;
    std::set<int> arenas;
    for (int mission = 0; mission < std::ssize(missions) && arenas.size() < 3; ++mission) {
        const int arena = missions[mission].MapId;
        // An arena that was already visited is skipped, so the loop enters three different ones at
        // most.
        if (!arenas.insert(arena).second) continue;
        SCOPED_TRACE(mission);
        EnterFight({.Mode = GameMode::STORY, .Mission = mission});
        const std::string& prefab = ConfigDataManager::configBattleMap->records.at(arena).prefab;
        // The arena in play is a copy of its prefab, so the two are compared by the picture of
        // their ground.
        EXPECT_EQ(groundOf(*BattleManager::I().currentMap),
                  groundOf(*Prefab(fmt::format(GameConfig::MAP_PATH, prefab)).Root().Get<MapInfo>()));
        Tap("PauseButton");
        Tap("Exit");
        ExpectArrivalAt(GlobalInfo::UIMenuStoryMode);
    }
    // Fails if the missions offer fewer than three arenas, as the loop would then have proved too
    // little.
    EXPECT_EQ(arenas.size(), 3);
}

TEST_F(Hud, LostHealthHoldsUntilTheBlowsStopAndHealingCatchesUp) {
    // A reference, so that each check reads the bar as it is at that moment.
    const float& delayed = Menu().P2DelayHP->FillAmount;
    Menu().SetHPP2(0.8f);
    StepSeconds(0.5);
    Menu().SetHPP2(0.6f);
    StepSeconds(0.75);
    // The first blow is 1.25 seconds old but the second only 0.75, so the hold is counted anew
    // from the latest blow.
    EXPECT_EQ(delayed, 1);
    StepSeconds(1.05);
    // 1.8 seconds after the last blow the bar has begun to fall, and has covered 0.06 of the 0.4
    // between 1 and 0.6.
    EXPECT_NEAR(delayed, 0.94f, 0.003f);

    Menu().SetHPP2(0.9f);
    StepSeconds(0.75);
    // The fall to 0.6 is finished even though health has risen meanwhile. Only then, within the
    // next 0.1 seconds, does the bar go up to 0.9.
    EXPECT_EQ(delayed, 0.6f);
    StepSeconds(0.1);
    EXPECT_EQ(delayed, 0.9f);
    EXPECT_EQ(Menu().P1DelayHP->FillAmount, 1);
}

TEST_F(Hud, TheBenchFollowsSwitchesAndDeaths) {
    Press("E");
    ASSERT_EQ(PlayerFighter().CharacterId, 23);
    EXPECT_EQ(Menu().P1Name->Text, "Baruk");
    // The fighter who leaves takes the bench slot of the one who comes in.
    EXPECT_EQ(Menu().P1Avatar[1]->Picture, AvatarOf(0));
    EXPECT_EQ(Menu().P1Avatar[2]->Picture, AvatarOf(2));

    StepSeconds(2);
    Fell(PlayerFighter, 1);
    // The fallen fighter is now in the last slot, in grey. One living fighter is left on the
    // bench, so one of the two change buttons remains.
    EXPECT_EQ(Menu().P1Avatar[2]->Picture, AvatarOf(23));
    EXPECT_EQ(Menu().P1Avatar[2]->Finish, Material::Grey);
    EXPECT_EQ(Menu().P1Avatar[0]->Finish, Material::Normal);
    EXPECT_TRUE(Find("ChangeCharacterButton"));
    EXPECT_FALSE(Find("ChangeCharacterButton2"));
}

TEST_F(Hud, AnAssistCoolsDownForFiveSecondsOfItsOwnBattle) {
    const Vec2 rest = Menu().P1AssistObject->AnchoredPosition();
    Menu().NotifyAssistP1(2);
    StepSeconds(0.2);
    Menu().NotifyAssistP1(23);
    // The first assist is now 5.1 seconds old and the second 4.9. That the side is still not ready
    // shows that the second call began the wait again.
    StepSeconds(4.9);
    EXPECT_EQ(Menu().P1AssistObject->AnchoredPosition(), rest);
    EXPECT_FALSE(Menu().P1AssistObject->IsActive());
    EXPECT_FALSE(Menu().IsAssistReadyP1());
    EXPECT_TRUE(Menu().IsAssistReadyP2());
    StepSeconds(0.2);
    EXPECT_TRUE(Menu().IsAssistReadyP1());

    // Leaves the battle in the middle of a cooldown and with the damage notice on, so that the
    // next battle would show whatever had been carried over.
    Menu().NotifyAssistP1(2);
    Menu().Startx2DamageNotice();
    EXPECT_NE(Menu().P1Avatar[1]->Tint, Color());
    PressBack();
    Tap("Exit");
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);
    BeginBattle({});
    ASSERT_TRUE(StepUntilShown(GlobalInfo::UIMenuBattle));
    EXPECT_EQ(Menu().P1Avatar[1]->Tint, Color());
    EXPECT_TRUE(Menu().IsAssistReadyP1());
    EXPECT_FALSE(Menu().HPThunder[0]->Object().IsActive());
}

TEST_F(Hud, AComboLastsWhileHitsComeWithinTwoSeconds) {
    // Reads the new counter if it is there, or else the old one while the combo is shown; no combo
    // gives an empty text.
    const auto shown = [] {
        return Find("P1/Combo/Counter/New") ? TextOf("P1/Combo/Counter/New")
               : Find("P1/Combo")           ? TextOf("P1/Combo/Counter/Old")
                                            : "";
    };
    EXPECT_EQ(shown(), "");
    // The third hit comes 3.4 seconds after the first but 1.9 after the second, so the two seconds
    // run from the latest hit. A wait of 2.1 starts again at 1.
    for (const auto& [wait, count] : {std::pair{0.0, "1"}, {1.5, "2"}, {1.9, "3"}, {2.1, "1"}}) {
        StepSeconds(wait);
        Menu().OnHitCount(true);
        EXPECT_EQ(shown(), count);
    }
    EXPECT_FALSE(Find("P2/Combo"));
    StepSeconds(2.1);
    EXPECT_EQ(shown(), "");
}

TEST_F(Hud, NothingPausesOrSwitchesOnceTheFightIsOver) {
    // With all the enemies down the fight is decided, so neither the back key nor a switch may
    // change the screen or the fighter.
    Fell(EnemyFighter);
    PressBack();
    Press("Q");
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuBattle);
    EXPECT_EQ(PlayerFighter().CharacterId, 0);
}

TEST_F(Hud, EveryKeyAndEveryTouchReachesItsControlAndPushesABeam) {
    const std::pair<const char*, const char*> keys[] = {
        {"J", "ATK"},      {"K", "BLOCK"},           {"L", "CHARGE"},       {"U", "KI"},
        {"I", "ULTIMATE"}, {"O", "ASSIST-ULTIMATE"}, {"Space", "TELEPORT"}, {"Left", "SCREEN_TAB"}};
    // The fight is paused first, and the controls must register the presses all the same.
    Battle().OnPause();
    for (const auto& [key, button] : keys) {
        Press(key);
        // `SCREEN_TAB` is expected with each key, beside the key's own button. `Left` has no other
        // button here, so it stands for the keys without one.
        EXPECT_TRUE(TouchControls::WasPressed(button) && TouchControls::WasPressed("SCREEN_TAB")) << key;
    }
    // The finger goes down and up before a frame is stepped, so even a touch shorter than a frame
    // must count, both in the middle and near a corner.
    for (const Vec2& point : {Canvas::Size() / 2.0f, Vec2(10)}) {
        Input::FingerDown(0, point);
        Input::FingerUp(0, point);
        StepFrames();
        EXPECT_TRUE(TouchControls::WasPressed("SCREEN_TAB"));
    }
}

}  // namespace

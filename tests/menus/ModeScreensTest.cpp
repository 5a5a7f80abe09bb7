/*
 * Drives the story map, tournament bracket, casino wheel and daily popups as a player would, then
 * checks what they show and what they pay. A typical test boots the game from saved progress given
 * as JSON, waits for a rewarded video to be ready, opens a screen and taps it, stepping frames or
 * seconds so that the result can settle. Screens and tests meet in singletons such as GameData, so
 * a test can change progress behind an open menu and look at the effect. The order matters where a
 * video is involved: the way it will answer is set before the tap that asks for it.
 */
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/ExtensionMethods.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/casino/CasinoRewardItem.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/story/StoryModeMenu.h"
#include "menus/story/StoryModeMissionItem.h"
#include "menus/tournament/TournamentCharacterItem.h"
#include "menus/tournament/TournamentManager.h"
#include "menus/tournament/TournamentMenu.h"
#include "services/ads/AdsManager.h"
#include "services/remoteconfig/GameRemoteConfig.h"
#include "support/GameFixture.h"

namespace {

using Sdk::Answer;
using testing::ElementsAre;

// Common base of the suites. BracketScreen and DailyScreens are plain aliases of it, which give
// their tests a suite name of their own without adding helpers.
class ModeScreen : public GameFixture {
protected:
    // Screen must be the type that belongs to the identifier, because the result of the cast is
    // dereferenced at once. Frames are stepped before returning so that callers read a screen that
    // has already run.
    template <class Screen>
    static Screen& Open(const char* identifier) {
        Screen& screen = *CanvasManager::Push(identifier).As<Screen>();
        StepFrames();
        return screen;
    }

    // The helpers that assert return void because ASSERT_TRUE needs that. A failure here leaves
    // only the helper, so the calling test is marked as failed but still runs on.
    static void AwaitVideo() {
        ASSERT_TRUE(StepUntil([] { return AdsManager::I().IsRewardAvailable(); }));
    }
    static void AwaitScreen(const char* identifier) {
        ASSERT_TRUE(StepUntil([=] { return TopScreen() == identifier; })) << "the screen is " << TopScreen();
    }
    // For videos answered with Answer::Late: the clip does not exist yet when the button is
    // tapped, so its object has to appear before it can be watched.
    static void WatchLateVideo() {
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find("RewardedClip")); }));
        WatchVideo();
    }
    static int Gold() { return GameData::I().GetSoftCurrency(); }
};

class StoryMap : public ModeScreen {
protected:
    /// Mission 17 waits 600 s for 10 diamonds, and mission 16 not at all.
    StoryModeMenu& OpenLocked(int progress, double seconds) {
        Boot(fmt::format(R"({{"StoryModeProgress": {}, "HardCurrency": 50}})", progress));
        AwaitVideo();
        // The switch and the lock time are both set before the map opens, so its first frames
        // already show the lock.
        GameRemoteConfig::I().StoryModeWaitFeature = true;
        GameData::I().SetStoryModeLockTime(seconds);
        return Open<StoryModeMenu>(GlobalInfo::UIMenuStoryMode);
    }
};

TEST_F(StoryMap, TheArrowPointsAtTheNextTileAndStandsClearOfABoss) {
    constexpr int COMMON = 10, BOSS = 11;
    Boot(fmt::format(R"({{"StoryModeProgress": {}}})", COMMON));
    for (const int progress : {COMMON, BOSS}) {
        GameData::I().SetStoryModeProgress(progress);
        // Both passes share one boot, so the map of the first pass is taken away and the second is
        // built for the new progress.
        CanvasManager::PopAllLayer(eUILayer::Menu);
        StoryModeMenu& map = Open<StoryModeMenu>(GlobalInfo::UIMenuStoryMode);
        const StoryModeMissionItem& tile = *map.StoryMission.at(progress);
        const Rect arrow = TranformExtensions::FindDeepChild(*map.CurrentMissionIndicatorObj, "Pin")->WorldRect();
        const Rect stop = tile.Object().WorldRect();
        SCOPED_TRACE(progress);
        // For a boss the arrow may move sideways, but its centre must stay within the tile's
        // width. A common tile allows a shift of 1 at most, checked below.
        EXPECT_LT(std::abs(arrow.Centre().x - stop.Centre().x), stop.Width() / 2);
        EXPECT_GT(arrow.Min.y, stop.Centre().y);
        ASSERT_EQ(tile.BossHolder->IsActive(), progress == BOSS);
        if (progress == BOSS) {
            EXPECT_FALSE(arrow.Overlaps(tile.BossImage_CharacterIcon->Object().WorldRect()));
        } else {
            EXPECT_NEAR(arrow.Centre().x, stop.Centre().x, 1);
        }
    }
}

TEST_F(StoryMap, TheBadgeOfAFighterLeftBehindStandsClearOfTheBoss) {
    constexpr int AFTER_THE_LAST = 35;
    constexpr int BOSSES_WITH_FIGHTERS[] = {23, 29};
    Boot(fmt::format(R"({{"StoryModeProgress": {}}})", AFTER_THE_LAST));
    const StoryModeMenu& map = Open<StoryModeMenu>(GlobalInfo::UIMenuStoryMode);
    for (const int boss : BOSSES_WITH_FIGHTERS) {
        const StoryModeMissionItem& tile = *map.StoryMission.at(boss);
        const Rect badge = tile.UnclaimedNotice->WorldRect();
        SCOPED_TRACE(boss);
        ASSERT_TRUE(tile.UnclaimedNotice->IsActive() && tile.BossHolder->IsActive());
        EXPECT_FALSE(badge.Overlaps(tile.BossImage_CharacterIcon->Object().WorldRect()));
        // Clear of the portrait is not enough: the badge must still touch the boss's picture, or
        // it would seem to belong to nothing.
        EXPECT_TRUE(badge.Overlaps(tile.BossImage->Object().WorldRect()));
    }
}

TEST_F(StoryMap, ATileThatOpensNoDetailLeavesTheChosenMissionAlone) {
    StoryModeMenu& map = OpenLocked(17, 600);
    // With progress at 17, tile 2 lies behind the player, 17 is locked and 20 is still ahead.
    // Mission 2 is thus the one chosen, and the later clicks must not replace it.
    for (const int tile : {2, 17, 20}) map.StoryMission[tile]->ClickButton->Click();
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupStoryLock);
    GameData::I().SetStoryModeProgress(36);
    map.StoryMission[36]->ClickButton->Click();
    ASSERT_TRUE(StoryModeMenu::CurrentMission);
    EXPECT_EQ(StoryModeMenu::CurrentMission->MissionID, 2);
}

TEST_F(StoryMap, VideosShortenTheWaitAndItsPriceAndALockThatRunsOutIsFree) {
    StoryModeMenu& map = OpenLocked(17, 700);
    Tap("Section2/Tile5");
    // Ten diamonds for 600 s is one a minute, and a started minute counts in full: 700 / 60 =
    // 11.67, shown as 12.
    EXPECT_EQ(Find("DiamondButton/Amount/Label")->Get<Label>()->Text, "x12");
    Tap("AdsButton");
    WatchVideo();
    EXPECT_EQ(Find("DiamondButton/Amount/Label")->Get<Label>()->Text, "x2");
    // A price of 2 fits the 100 s left once the video has taken 600 s off 700 s. Staying away for
    // that long ends the lock, and the 50 diamonds remain untouched.
    StayAway(100);
    StepFrames();
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuStoryMode);
    EXPECT_FALSE(map.WaitTimeLockObj->IsActive());
    EXPECT_EQ(GameData::I().GetHardCurrency(), 50);
}

TEST_F(StoryMap, ThereIsNoLockWithoutAWaitTimeOrWithTheFeatureOff) {
    // Mission 16 opens even with a lock time of 600 s set. Stage labels count from one, so mission
    // 16 reads as stage 17.
    StoryModeMenu& map = OpenLocked(16, 600);
    map.StoryMission[16]->ClickButton->Click();
    EXPECT_EQ(map.MapLevelText->Text, "STAGE 17");
    GameData::I().SetStoryModeProgress(17);
    // Mission 17 does have a wait, so here the switch alone decides that it opens.
    GameRemoteConfig::I().StoryModeWaitFeature = false;
    map.StoryMission[17]->ClickButton->Click();
    EXPECT_EQ(map.MapLevelText->Text, "STAGE 18");
}

using BracketScreen = ModeScreen;

TEST_F(BracketScreen, ShowsEachTeamsOwnWayAndForgetsTheLastTournament) {
    Boot();
    TournamentManager& tournament = TournamentManager::I();
    tournament.EnterTournament({0, 2, 23});
    tournament.OnMatchResult(true);
    tournament.OnMatchResult(false);
    TournamentMenu& menu = Open<TournamentMenu>(GlobalInfo::UIMenuTournament);
    const auto nodes = [&] {
        std::vector<long> counts;
        for (const Sprite& status : GlobalInfo::I().TournamentNodeStatus) {
            counts.push_back(
                std::ranges::count_if(menu.MatchStatusIcon, [&](auto node) { return node->Picture == status; }));
        }
        return counts;
    };
    // The counts add up to 31, the places in a knockout of 16 teams (16 + 8 + 4 + 2 + 1). None has
    // the first status any more, so one win and one defeat of the player settle the whole bracket:
    // 15 matches give 15 losing places, and 16 remain.
    EXPECT_THAT(nodes(), ElementsAre(0, 16, 15));
    EXPECT_EQ(menu.FighterItems[0]->WinCount, 1);
    EXPECT_EQ(std::ranges::count_if(menu.FighterItems, [](auto team) { return team->LostImage[0]->IsRunning(); }), 15);

    tournament.EnterTournament({0, 2, 23});
    // The same menu object is set up again, so marks left from the first tournament would show up
    // in the counts. A fresh bracket has 16 filled places and 15 open ones.
    menu.Init({});
    EXPECT_THAT(nodes(), ElementsAre(15, 16, 0));
    EXPECT_FALSE(menu.ChampionAvatar[0]->IsRunning());
}

class Casino : public ModeScreen {
protected:
    // A sector index, not an amount: the prize of sector 1 is 20 gold.
    static constexpr int TWENTY_GOLD = 1;

    CasinoMenu& OpenCasino(std::string_view progress = "{}") {
        Boot(progress);
        AwaitVideo();
        return Open<CasinoMenu>(GlobalInfo::UIMenuCasino);
    }

    // Gives one sector the whole chance and the others zero, which makes a random spin
    // predictable. The weights are set through a static method, so no open menu is needed.
    static void AlwaysLandOn(int sector) {
        std::vector<int> weights(CasinoMenu::SECTOR_COUNT);
        weights[sector] = CasinoMenu::TotalChance;
        CasinoMenu::UpdatePercentage(weights);
    }
};

TEST_F(Casino, TheWheelStopsWithThePrizeUnderThePointer) {
    CasinoMenu& casino = OpenCasino(R"({"SoftCurrency": 1000})");
    for (int sector = 0; sector < CasinoMenu::SECTOR_COUNT; ++sector) {
        AlwaysLandOn(sector);
        casino.SoftCurrencyButton->Click();
        // Lets the wheel come to rest before positions are read. The prize popup is then removed
        // so that the next pass can spin again.
        StepSeconds(6);
        CanvasManager::PopAllLayer(eUILayer::Popup);
        const auto highest =
            std::ranges::max_element(casino.RewardItem, {}, [](auto item) { return item->Object().Position().y; });
        // The pointer is at the top, so the item with the greatest y is the one won, and its index
        // must equal the sector drawn.
        EXPECT_EQ(highest - casino.RewardItem.begin(), sector);
    }
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(CasinoMenu::RewardCharacterID));

    // With both fighters and the removal of ads won, the wheel holds only currency, with that wheel's own chances.
    EXPECT_EQ(casino.RewardItem[6]->CacheRewardType, RewardType::DIAMOND);
    EXPECT_EQ(casino.RewardItem[6]->CacheRewardAmount, 50);
    // Sector 2 now has the full chance in the ordinary weights, so drawing anything else shows
    // that this wheel does not use them.
    AlwaysLandOn(2);
    EXPECT_NE(CasinoMenu::RandomReward(), 2);
}

TEST_F(Casino, TheKeysOfTheSpinButtonsStandInsideThemAndClearOfTheirBadge) {
    const CasinoMenu& casino = OpenCasino();
    for (const Handle<Button>& button : {casino.FreeButton, casino.SoftCurrencyButton}) {
        const SceneObject& shape = button->Object();
        const Rect outline = shape.WorldRect(), key = shape.Find("Key")->WorldRect();
        SCOPED_TRACE(shape.Name);
        // The button leans to the right, so its right edge is furthest in at the key's foot.
        const float rightEdge = outline.Max.x + shape.Get<Image>()->Slant * (key.Min.y - outline.Centre().y);
        EXPECT_TRUE(outline.Min.x <= key.Min.x && key.Max.x <= rightEdge && outline.Min.y <= key.Min.y &&
                    key.Max.y <= outline.Max.y);
        if (const Handle<SceneObject> badge = shape.Find("Badge")) {
            EXPECT_FALSE(key.Overlaps(badge->WorldRect()));
        }
    }
}

TEST_F(Casino, TheFreeSpinIsNeverFurtherOffThanItsPeriod) {
    // Saved on a machine whose clock ran two years ahead.
    const CasinoMenu& casino = OpenCasino(R"({"NextCasinoTime": "03/04/2032 12:00:00"})");
    // The second form leaves room for the time that passes between boot and reading the label.
    EXPECT_THAT(casino.FreeCountdown->Text, testing::MatchesRegex("Free on (04:00:00|03:5.:..)"));
    // Turning the clock back puts the stored time two years further off, so the limit of four
    // hours must also hold while the menu is open.
    Clock::Set(Clock::UtcNow() - std::chrono::years(2));
    StepFrames();
    EXPECT_EQ(casino.FreeCountdown->Text, "Free on 04:00:00");
}

TEST_F(Casino, TenSpinsPassWhatIsBeyondACapDownToLesserSectors) {
    AlwaysLandOn(2);
    // Sector 2 is given once, then 6 once and 0 twice, and 5 fills the other six of the ten spins.
    // From sector 4 the split is 1, 2, 4 and 3.
    EXPECT_THAT(CasinoMenu::Spin10X(), ElementsAre(2, 6, 0, 0, 5, 5, 5, 5, 5, 5));
    AlwaysLandOn(4);
    EXPECT_THAT(CasinoMenu::Spin10X(), ElementsAre(4, 3, 3, 1, 1, 1, 1, 7, 7, 7));
}

TEST_F(Casino, DoublingWithNoVideoLeftStillPaysThePrize) {
    OpenCasino();
    AlwaysLandOn(TWENTY_GOLD);
    Tap("FreeButton");
    AwaitScreen(GlobalInfo::UIPopupAdsMessage);
    Services().Ads.Manner = Answer::Fail;
    // Uses up the video that was ready while the doubling offer is already on screen, so that
    // accepting it finds none. The prize must then be 20, neither 0 nor the doubled 40.
    AdsManager::I().ShowRewardVideo([](bool) {}, "test");
    StepSeconds(1);
    ASSERT_FALSE(AdsManager::I().IsRewardAvailable());
    Tap("Buttons/Yes");
    EXPECT_EQ(Gold(), 20);
}

TEST_F(Casino, AVideoThatEndsAfterThePlayerHasLeftIsPaidAndJamsNothing) {
    OpenCasino();
    AlwaysLandOn(TWENTY_GOLD);
    Services().Ads.Manner = Answer::Late;
    Tap("AdsButton");
    // The menu goes after the video was asked for but before it appears, so the reward has to
    // arrive without the screen that requested it.
    CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuCasino)->Pop();
    WatchLateVideo();
    AwaitScreen(GlobalInfo::UIPopupReward);
    EXPECT_EQ(Gold(), 20);

    Open<CasinoMenu>(GlobalInfo::UIMenuCasino);
    Tap("FreeButton");
    // One spin from the video and one free spin. A wheel still held as busy by the first would
    // leave this at 1.
    EXPECT_EQ(GameData::I().CasinoSpinTime(), 2);
}

TEST_F(Casino, AFighterWhoCameEarlyDoesNotHideTheClaimForTheNext) {
    constexpr int FOR_10_SPINS = 22, FOR_25_SPINS = 25;
    CasinoMenu& casino = OpenCasino(R"({"CasinoSpinTime": 4, "HardCurrency": 1000})");
    GameData::I().UnlockFighter(FOR_10_SPINS, FighterUnlockReason::CHEAT, "test");
    casino.Init({});
    // Fighter 22 is already owned, so the text aims at the 25 spin reward: 25 - 4 = 21 spins to
    // go.
    EXPECT_EQ(casino.SpecialRewardProgressText->Text, "SPIN 21 TIMES\nTO GET HERO");
    EXPECT_FALSE(Find("ClaimButton"));

    GameData::I().AddCasinoSpinTime(26);
    casino.Init({});
    // The count is now 4 + 26 = 30, past the goal of 25, yet the bar stays at 0.5 until the reward
    // is claimed. Claiming moves it to 0.55 with no further spin.
    EXPECT_FLOAT_EQ(casino.BonusProgressFill->FillAmount, 0.5f);
    Tap("ClaimButton");
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(FOR_25_SPINS));
    EXPECT_FLOAT_EQ(casino.BonusProgressFill->FillAmount, 0.55f);
}

using DailyScreens = ModeScreen;

TEST_F(DailyScreens, AClaimMadeWhileAVideoIsOnItsWayTakesOnlyTodaysGift) {
    Boot();
    AwaitVideo();
    ASSERT_TRUE(StepUntil([] { return DailyTaskManager::I().HasDailyReward(); }));
    Open<BaseUIMenu>(GlobalInfo::UIPopupDailyGift);
    // Fetched before the video is requested, so the later click needs no lookup while the popup
    // waits for it.
    const Handle<Button> claim = Find("Buttons/Claim")->Get<Button>();
    Services().Ads.Manner = Answer::Late;
    Tap("Buttons/Double");
    claim->Click();
    WatchLateVideo();
    // Leaves time for a second payment to turn up. Gold of 150 and a claim count of 1 show that
    // the late video added nothing to the claim.
    StepSeconds(10);
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(DailyTaskManager::I().GetDailyRewardClaimedTime(), 1);
}

TEST_F(DailyScreens, AVideoStartsTheMissionsOverOnceAllAreClaimed) {
    Boot();
    AwaitVideo();
    // Runs over the mission ids as consecutive numbers, both ends included. CLAIM_MISSION comes
    // last, after the other claims have been made.
    for (int id = DailyMission::PLAY_VERSUS; id <= DailyMission::CLAIM_MISSION; ++id) {
        DailyTaskManager::I().UpdateMissionProgress(id, 10);
        DailyTaskManager::I().ClaimMisson(id, 1);
    }
    Open<BaseUIMenu>(GlobalInfo::UIPopupDailyTask);
    EXPECT_FALSE(Find("Missions"));
    Tap("RefreshButton");
    WatchVideo();
    // The refresh button goes once it has been used, and the first mission is back at zero
    // progress.
    EXPECT_FALSE(Find("RefreshButton"));
    EXPECT_EQ(Find("Mission1/Bar/Count")->Get<Label>()->Text, "0/3");
}

}  // namespace

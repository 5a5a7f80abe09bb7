/*
 * Plays battles to their end and checks what follows: which popup opens, what the player is paid,
 * whether an interstitial is tried and which menu comes next. A test starts a fight through the
 * fixture, fells one side, waits for the result popup, taps its buttons and then reads the wallet,
 * progress and events. The managers are reached through I(), so what one battle pays or unlocks is
 * still there for a second battle in the same test, and later sums build on earlier ones. Config
 * changes have to come before the win that is meant to pay by them.
 */
#include "battle/BattleScreensFixture.h"
#include "battle/results/LosePopup.h"
#include "battle/results/WinPopup.h"
#include "foundation/data/ConfigDataManager.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/tournament/TournamentManager.h"
#include "platform/render/Screen.h"
#include "services/iap/GameIAP.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;

class Results : public BattleScreensFixture {
protected:
    static GameData& Player() { return GameData::I(); }

    // A failed ASSERT here returns from this helper only, so the calling test runs on and may
    // report follow-up failures. The extra 0.3 seconds let the popup settle before it is tapped.
    static void WinAndAwait(std::string_view popup) {
        Fell(EnemyFighter);
        ASSERT_TRUE(StepUntilShown(popup));
        StepSeconds(0.3);
    }

    static void LoseAndAwaitOffer() {
        Fell(PlayerFighter);
        ASSERT_TRUE(StepUntilShown(GlobalInfo::UIPopupLose));
        StepSeconds(0.3);
    }

    // The losses fall before the win, because they decide the stars: two lost fighters leave one
    // star, none leaves three.
    static void WinMission(int mission, int losses = 0) {
        EnterFight({.Mode = GameMode::STORY, .Mission = mission});
        Fell(PlayerFighter, losses);
        WinAndAwait(GlobalInfo::UIPopupWinStory);
    }

    // The fight starts first, so that the tournament is entered with the team GameManager then
    // holds.
    void StartTournament() {
        StartFight({.Mode = GameMode::TOURNAMENT});
        TournamentManager::I().EnterTournament(GameManager::I().P1FighterID);
    }
};

// Help lies over the pause, so each press of the back key closes one layer. Time stays at 0 until
// the pause itself has closed.
TEST_F(Results, TheBackKeyWalksOutOfTheHelpAndThePause) {
    StartFight();
    Tap("PauseButton");
    Tap("Help");
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupControl);
    PressBack();
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupPause);
    EXPECT_EQ(Time::Scale(), 0);
    PressBack();
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuBattle);
    EXPECT_EQ(Time::Scale(), 1);
}

// Resume is pressed after Exit and must not take the exit back: the pause stays on top until the
// story menu arrives. The booster in use is switched off by quitting too.
TEST_F(Results, QuittingCannotBeCalledOffAndRecordsNoResult) {
    StartFight({.Mode = GameMode::STORY}, R"({"MatchCount": 10, "BoosterNum": [1, 0, 0]})");
    Player().UseBooster(BoosterType::POWER);
    PressBack();
    DoubleClick("Exit");
    DoubleClick("Resume");
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupPause);
    ExpectArrivalAt(GlobalInfo::UIMenuStoryMode);
    EXPECT_EQ(InterstitialAttempts(), 1);
    EXPECT_THAT(Events(), testing::Each(testing::Not(testing::HasSubstr("LOSE"))));
    EXPECT_FALSE(Player().IsBoosterEnabled(BoosterType::POWER));
}

TEST_F(Results, TheVeryFirstBattleIsLeftForTheHomeScreenWithoutAnAd) {
    // The empty save has no MatchCount, unlike the saves with 10 elsewhere, and that makes this
    // the first battle.
    StartFight({}, "{}");
    PressBack();
    Tap("Exit");
    ExpectArrivalAt(GlobalInfo::UIMenuMain);
    EXPECT_EQ(Player().CurrentGameMode(), GameMode::STORY);
    EXPECT_EQ(InterstitialAttempts(), 0);
}

// No leads back to the pause with the tournament still running, and only the Yes of the second try
// ends it. The two checks of IsTournamentEnded stand on either side of that answer.
TEST_F(Results, QuittingATournamentAsksFirstAndLosesIt) {
    StartTournament();
    PressBack();
    Tap("Exit");
    Tap("No");
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupPause);
    EXPECT_FALSE(TournamentManager::I().IsTournamentEnded());
    Tap("Exit");
    Tap("Yes");
    ExpectArrivalAt(GlobalInfo::UIMenuTournament);
    EXPECT_TRUE(TournamentManager::I().IsTournamentEnded());
}

// No button is tapped between the last blow and the menu, so a popup waiting for an answer would
// stop the arrival. The round moves on, but no gold is paid for it.
TEST_F(Results, ATournamentWinGoesStraightToTheNextRound) {
    StartTournament();
    Fell(EnemyFighter);
    ExpectArrivalAt(GlobalInfo::UIMenuTournament);
    EXPECT_EQ(TournamentManager::I().CurrentRound(), 1);
    EXPECT_EQ(Player().GetSoftCurrency(), 0);
}

TEST_F(Results, TheCountdownHoldsTheExitBackAndThenLeavesByItself) {
    StartFight();
    LoseAndAwaitOffer();
    // Neither the back key nor Exit may close the popup while the offer to revive stands, or a
    // hasty press would throw the revive away.
    PressBack();
    Tap("Exit");
    ASSERT_TRUE(Find("Revive"));
    // The taps shorten the countdown. Exit is then at its full scale of 1, and 1.4 seconds later
    // the offer is gone and the popup leaves without another tap.
    for (int press = 0; press < 3; ++press) Tap("FastForward");
    EXPECT_EQ(Find("Exit")->LocalScale().x, 1);
    StepSeconds(1.4);
    EXPECT_FALSE(Find("Revive"));
    EXPECT_TRUE(BattleMenu::I().VFX_Lose->IsRunning());
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupSuggestCharacter);
}

// The popup is opened once and then refitted to each window, so this also covers a change of shape
// while it is up. The three frames give the layout time to follow before the rectangles are read.
TEST_F(Results, TheOfferToReviveLeavesTheNamesAtTheTopInSightAtEveryShape) {
    constexpr Vec2 SHAPES[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    StartFight();
    LoseAndAwaitOffer();
    const BattleMenu& hud = BattleMenu::I();
    for (const Vec2& window : SHAPES) {
        Screen::FitToWindow(window);
        StepFrames(3);
        const Rect title = Find("Title")->Get<Label>()->TextRect();
        SCOPED_TRACE(window.x);
        for (const Handle<Label>& label : {hud.P1Name, hud.P2Name, hud.P1KiText, hud.P2KiText})
            EXPECT_FALSE(title.Overlaps(label->Object().WorldRect())) << label->Text;
        // The lower edge of the body must not drop below the bottom of the screen, which is at 0.
        EXPECT_GE(Find("Body")->WorldRect().Min.y, 0);
    }
}

TEST_F(Results, AVideoRevivesOnce) {
    StartFight();
    LoseAndAwaitOffer();
    Tap("Revive");
    WatchVideo();
    ASSERT_TRUE(StepUntil(IsFightOn));
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuBattle);

    // The revive brings back two fighters, so two falls lose the battle again. This time there is
    // no offer, and the popup leaves unaided.
    Fell(PlayerFighter, 2);
    ASSERT_TRUE(StepUntilShown(GlobalInfo::UIPopupLose));
    EXPECT_FALSE(Find("Revive"));
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);
}

TEST_F(Results, YRevivesAsItAnswersYesOnEveryQuestion) {
    StartFight();
    LoseAndAwaitOffer();
    PressKey("Y");
    WatchVideo();
    EXPECT_TRUE(StepUntil(IsFightOn));
}

TEST_F(Results, AVideoWithoutRewardLeavesAWayOut) {
    StartFight();
    LoseAndAwaitOffer();
    // The ad service is told to fail before Revive is tapped. Ten seconds later the offer still
    // stands, so the failed video has neither revived the team nor closed the popup, and Exit now
    // works.
    Services().Ads.Manner = Sdk::Answer::Fail;
    Tap("Revive");
    StepSeconds(10);
    ASSERT_TRUE(Find("Revive"));
    Tap("Exit");
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);
}

TEST_F(Results, SuggestionsAreTheCheapestAffordableFightersAndThenThoseForAds) {
    Boot();
    // Opens the popup, reads the fighters from its parameters and closes it again, so that each
    // call starts without the popup of the call before.
    const auto suggested = [] {
        LosePopup::ShowSuggestCharacter();
        const MenuParams& params = ParamsOf(GlobalInfo::UIPopupSuggestCharacter);
        std::vector<std::string> names;
        for (int i = 0; i < params.Count(); ++i) names.push_back(params.Get<const ConfigFighterRecord*>(i)->name);
        CanvasManager::PopAllLayer(eUILayer::Popup);
        return names;
    };
    // With an empty wallet nothing can be bought, so all three places go to fighters for ads.
    EXPECT_THAT(suggested(), ElementsAre("Pim", "Mycel", "Dazz"));
    Player().AddSoftCurrency(300);
    Player().AddHardCurrency(90);
    Player().AddCasinoSpinTime(10);
    GameRemoteConfig::I().CasinoSpecialReward = false;
    // The 300 soft and 90 hard currency bring two affordable fighters to the front, and the third
    // place stays with one for ads. Turning the casino flag on changes that third place alone,
    // from Pim to Karkin.
    EXPECT_THAT(suggested(), ElementsAre("Brakka", "Vesper", "Pim"));
    GameRemoteConfig::I().CasinoSpecialReward = true;
    EXPECT_THAT(suggested(), ElementsAre("Brakka", "Vesper", "Karkin"));
}

// A win is worth 60. The first is doubled by a video to 120 and tries no interstitial; the second
// is claimed plainly, which makes 120 + 60 = 180 and one attempt. The double click on Claim must
// not pay a second 60.
TEST_F(Results, AWinPaysOnceOrTwiceOverForAVideoWhichSparesTheAd) {
    StartFight();
    WinAndAwait(GlobalInfo::UIPopupWin);
    EXPECT_EQ(TextOf("Claim/Amount/Label"), "x60");
    Tap("Double/Button");
    WatchVideo();
    Tap("CloseButton");
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);
    EXPECT_EQ(Player().GetSoftCurrency(), 120);
    EXPECT_EQ(InterstitialAttempts(), 0);

    EnterFight();
    WinAndAwait(GlobalInfo::UIPopupWin);
    DoubleClick("Claim");
    Tap("CloseButton");
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);
    EXPECT_EQ(Player().GetSoftCurrency(), 180);
    EXPECT_EQ(InterstitialAttempts(), 1);
}

TEST_F(Results, AFighterOrAnEmptyRewardIsClaimedAtOnce) {
    StartFight();
    // This is a reference into the config's own list, so assigning to it changes what the next win
    // pays. It may not be used once the list is cleared further down.
    RewardData& reward = GlobalInfo::I()._ConfigGameMode[IndexOf(GameMode::VERSUS)]->Rewards[0];
    reward = {RewardType::CHARACTER, 5};
    WinAndAwait(GlobalInfo::UIPopupReward);
    EXPECT_FALSE(CanvasManager::IsSpecificUIShown(GlobalInfo::UIPopupWin));
    EXPECT_TRUE(Player().IsUnlockedFighter(5));
    Tap("CloseButton");
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);

    // An amount of 0 leaves nothing to claim, so the battle goes back to the menu without a tap.
    reward = {RewardType::ZENIE, 0};
    EnterFight();
    Fell(EnemyFighter);
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);

    // As in training, which pays nothing at any difficulty.
    GlobalInfo::I()._ConfigGameMode[IndexOf(GameMode::VERSUS)]->Rewards.clear();
    // The gold is compared with its value before the fight, so the check holds whatever the
    // earlier wins have paid.
    const int gold = Player().GetSoftCurrency();
    EnterFight();
    Fell(EnemyFighter);
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);
    EXPECT_EQ(Player().GetSoftCurrency(), gold);
}

TEST_F(Results, SurvivalPaysForEveryFallenEnemy) {
    StartFight({.Mode = GameMode::SURVIVAL});
    GlobalInfo::I()._ConfigGameMode[IndexOf(GameMode::SURVIVAL)]->Rewards[0] = {RewardType::ZENIE, 50};
    std::vector<int> earned;
    while (!Battle().IsDecided()) {
        Fell(EnemyFighter, 1);
        StepSeconds(2);
        earned.push_back(WinPopup::GetZenieReward_Survival());
    }
    EXPECT_THAT(earned, ElementsAre(9, 17, 25, 34, 42, 100, 134, 167, 200));
}

// Four falls are one whole team and one fighter of the next. Once the offer to revive has run out,
// the win popup opens in spite of the defeat, and the pay comes to 35 + 12 = 47.
TEST_F(Results, ASurvivalDefeatAfterAFallenTeamIsStillPaid) {
    StartFight({.Mode = GameMode::SURVIVAL});
    Fell(EnemyFighter, 4);
    LoseAndAwaitOffer();
    ASSERT_TRUE(StepUntilShown(GlobalInfo::UIPopupWin));
    PressBack();
    Tap("CloseButton");
    ExpectArrivalAt(GlobalInfo::UIMenuChooseFighter);
    EXPECT_EQ(Player().GetSoftCurrency(), 35 + 12);
}

TEST_F(Results, TheThirdWinAsksForARating) {
    // Two wins are on record, so this one is the third. The rating opens on top of the win popup,
    // which is still the one waited for.
    StartFight({}, R"({"MatchCount": 10, "WinRecord": 2})");
    WinAndAwait(GlobalInfo::UIPopupWin);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupRate);
}

TEST_F(Results, AFighterOnTrialIsOfferedInAPackOrByThemselves) {
    Boot();
    // Closes the popups left by the call before, sets the team that has just fought and returns
    // the top screen. The main menu as the answer means that nothing was offered.
    const auto offerFor = [](const TeamIds& team) {
        CanvasManager::PopAllLayer(eUILayer::Popup);
        GameManager::I().P1FighterID = team;
        WinPopup::CheckFreeTryPromo();
        return TopScreen();
    };
    // One trial a day is allowed and none is used yet. The first two teams bring no offer, while
    // the third opens a pack whose second parameter holds no action.
    GameRemoteConfig::I().MaxTrialPerDay = 1;
    EXPECT_EQ(offerFor({0, 2, 23}), GlobalInfo::UIMenuMain);
    EXPECT_EQ(offerFor({0, 22, 23}), GlobalInfo::UIMenuMain);
    ASSERT_EQ(offerFor({1, 19, 3}), GlobalInfo::UIPopupIAPPack);
    EXPECT_EQ(ParamsOf(TopScreen()).TextAt(0), GameIAP::VillainPack);
    EXPECT_FALSE(ParamsOf(TopScreen()).ActionAt(1));

    // With the day's one trial used up, the team that brought nothing before now gets a message.
    // The offer to buy fighter 8 carries an action as well, and running it opens the text about
    // coming back tomorrow.
    DailyTaskManager::I().UseFreeTry();
    EXPECT_EQ(offerFor({0, 22, 23}), GlobalInfo::UIPopupFighterMessage);
    ASSERT_EQ(offerFor({22, 8, 1}), GlobalInfo::UIPopupBuyFighter);
    EXPECT_EQ(ParamsOf(TopScreen()).Get<int>(0), 8);
    ParamsOf(TopScreen()).ActionAt(1)();
    EXPECT_THAT(TextOf("Content"), testing::StartsWith("Come back tomorrow for more trial fighters!\nCooldown time 1"));
}

// The first win, with two fighters lost, pays 160 and gives one star. The second loses nobody and
// raises the stars to 3, but the gold stays at 160 and the progress at 1. The video spares the
// interstitial after the first win; the plain exit after the second tries one.
TEST_F(Results, AMissionPaysForItsFirstWinOnlyAndKeepsItsBestStars) {
    Boot(SEASONED_PLAYER);
    WinMission(0, 2);
    EXPECT_EQ(TextOf("Area1/SlotGold/Amount"), "160");
    Tap("Ads");
    WatchVideo();
    ExpectArrivalAt(GlobalInfo::UIMenuStoryMode);
    EXPECT_EQ(Player().GetSoftCurrency(), 160);
    EXPECT_EQ(Player().GetStoryMissionRank(0), 1);
    EXPECT_EQ(InterstitialAttempts(), 0);

    WinMission(0);
    EXPECT_FALSE(Find("Ads") || Find("Area0"));
    EXPECT_EQ(TextOf("Exit/Label"), "EXIT");
    Tap("Exit");
    ExpectArrivalAt(GlobalInfo::UIMenuStoryMode);
    EXPECT_EQ(Player().GetSoftCurrency(), 160);
    EXPECT_EQ(Player().GetStoryMissionRank(0), 3);
    EXPECT_EQ(Player().GetStoryModeProgress(), 1);
    EXPECT_EQ(InterstitialAttempts(), 1);
}

TEST_F(Results, AFirstWinIsClaimedOnceAndLocksAMissionThatWaits) {
    Boot(R"({"MatchCount": 10, "StoryModeProgress": 10})");
    WinMission(10);
    // The second click must neither pay again nor move the progress past 11. The lock ends 300
    // seconds from now, and the tolerance of 1 covers a clock that ticks between the two readings.
    DoubleClick("Exit");
    EXPECT_NEAR(Player().GetStoryModeLockTime() - Utility::GetCurrentTimeSecond(), 300, 1);
    ExpectArrivalAt(GlobalInfo::UIMenuStoryMode);
    EXPECT_EQ(Player().GetSoftCurrency(), 220);
    EXPECT_EQ(Player().GetStoryModeProgress(), 11);
}

TEST_F(Results, AnEarlyMissionGivesItsFighterAndALateOneTakesAVideo) {
    Boot(SEASONED_PLAYER);
    // Mission 5 gives its fighter on a plain exit. Missions 11 and 12 show the video button, as
    // every mission from 10 on is expected to: leaving 11 without the video grants nothing,
    // watching it on 12 does.
    for (const auto& [mission, byVideo, isGranted] :
         {std::tuple{5, false, true}, {11, false, false}, {12, true, true}}) {
        const int fighter = mission + 1;
        GlobalInfo::I()._ConfigStoryMode->Data[mission].Reward = {RewardType::CHARACTER, fighter};
        WinMission(mission);
        EXPECT_EQ(static_cast<bool>(Find("Ads")), mission >= 10);
        Tap(byVideo ? "Ads" : "Exit");
        if (byVideo) WatchVideo();
        ExpectArrivalAt(GlobalInfo::UIMenuStoryMode);
        EXPECT_EQ(Player().IsUnlockedFighter(fighter), isGranted) << "mission " << mission;
    }
}

TEST_F(Results, ACustomStoryRewardOffersTheExit) {
    Boot(SEASONED_PLAYER);
    GlobalInfo::I()._ConfigStoryMode->Data[0].Reward = {RewardType::CUSTOM, 1};
    // The capture has to exist before the win, because the message is logged while the popup is
    // being filled. The unsupported reward still leaves a working Exit, and the mission counts as
    // won.
    const LogCapture log;
    WinMission(0);
    EXPECT_THAT(log.Text(), testing::HasSubstr("Not support reward"));
    Tap("Exit");
    ExpectArrivalAt(GlobalInfo::UIMenuStoryMode);
    EXPECT_EQ(Player().GetStoryModeProgress(), 1);
}

}  // namespace

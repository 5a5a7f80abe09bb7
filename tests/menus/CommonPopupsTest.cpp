#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/popups/MessagePopup.h"
#include "menus/popups/RewardPopup.h"
#include "platform/Device.h"
#include "platform/render/Screen.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

using testing::HasSubstr;

namespace {

using CommonPopups = GameFixture;

TEST_F(CommonPopups, AMessageRunsTheChosenActionBeforeItClosesAndNeverAnEarlierOne) {
    Boot();
    std::string answers;
    const MenuParams question = {"Title", "Text", [&] { answers += "no@" + TopScreen(); }, [&] { answers += "yes "; }};
    CanvasManager::Push(GlobalInfo::UIPopupMessage, question);
    Tap("Buttons/Yes");
    CanvasManager::Push(GlobalInfo::UIPopupMessage, question);
    PressBack();
    EXPECT_EQ(answers, "yes no@Popup/MessagePopup");

    const LogCapture log;
    answers.clear();
    CanvasManager::Push(GlobalInfo::UIPopupMessage, question);
    CanvasManager::PopTop(eUILayer::Popup);
    CanvasManager::Push(GlobalInfo::UIPopupMessage, {"Too few"});
    EXPECT_THAT(log.Text(), HasSubstr("[MessagePopup] Not enough params"));
    EXPECT_FALSE(Find("Ribbon") || Find("Buttons/Yes"));
    Tap("Buttons/Ok");
    EXPECT_EQ(answers, "");
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
}

TEST_F(CommonPopups, ThePopupThatNamesNoKeysCanBeAskedToPutTheMainKeyOnNo) {
    Boot();
    bool isAnswered = false;
    const Handle<MessagePopup> question =
        CanvasManager::Push(GlobalInfo::UIPopupFighterMessage, {"", "Text", [&] { isAnswered = true; }, [] {}})
            .As<MessagePopup>();
    ASSERT_TRUE(question);
    EXPECT_NO_THROW(question->PutMainKeyOnNo());
    Tap("Buttons/No");
    EXPECT_TRUE(isAnswered);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
}

TEST_F(CommonPopups, YesHasAKeyOfItsOwnWhereverTheMainKeyStands) {
    Boot();
    struct Case {
        const char* popup;
        bool isMainKeyOnNo;
        const char* key;
        std::string_view answer;
    };
    constexpr Case CASES[] = {{GlobalInfo::UIPopupMessage, false, "Return", "yes"},
                              {GlobalInfo::UIPopupMessage, false, "Y", "yes"},
                              {GlobalInfo::UIPopupMessage, true, "Return", "no"},
                              {GlobalInfo::UIPopupMessage, true, "Y", "yes"},
                              {GlobalInfo::UIPopupMessage, true, "Escape", "no"},
                              {GlobalInfo::UIPopupFighterMessage, false, "Y", "yes"},
                              {GlobalInfo::UIPopupFighterMessage, false, "Return", "yes"}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(fmt::format("{} {} on {}", c.popup, c.key, c.isMainKeyOnNo ? "No" : "Yes"));
        std::string answer;
        const Handle<MessagePopup> question =
            CanvasManager::Push(c.popup, {"", "Text", [&] { answer = "no"; }, [&] { answer = "yes"; }})
                .As<MessagePopup>();
        ASSERT_TRUE(question);
        if (c.isMainKeyOnNo) question->PutMainKeyOnNo();
        PressKey(c.key);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
        CanvasManager::PopAllLayer(eUILayer::Popup);
    }
}

TEST_F(CommonPopups, RewardsChainAndTheirPilesGrowWithTheAmount) {
    Boot();
    const auto pile = [] { return Find("Pile")->Get<Image>()->Picture->Resource; };
    const auto next = [] { CanvasManager::Push(GlobalInfo::UIPopupReward, {RewardType::DIAMOND, 191, nullptr}); };
    CanvasManager::Push(GlobalInfo::UIPopupReward, {RewardType::ZENIE, 80, next});
    EXPECT_EQ(pile(), "Menus/Store/Items/Gold2");
    Tap("CloseButton");
    EXPECT_EQ(pile(), "Menus/Store/Items/Diamond4");
    Tap("CloseButton");
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
}

TEST_F(CommonPopups, ARewardsTitleLeavesTheBalancesAndTheLogoInSightAtEveryShape) {
    constexpr Vec2 SHAPES[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    Boot();
    const SceneObject& home = CanvasManager::GetCurrentMenu()->Object();
    for (const auto& [type, amount] : {std::pair{RewardType::ZENIE, 120}, {RewardType::CHARACTER, 29}}) {
        const SceneObject& popup = CanvasManager::Push(GlobalInfo::UIPopupReward, {type, amount, nullptr})->Object();
        for (const Vec2& window : SHAPES) {
            Screen::FitToWindow(window);
            StepFrames(3);
            const Rect title = Find("Title")->Get<Label>()->TextRect(), room = popup.WorldRect();
            SCOPED_TRACE(fmt::format("{} at {}", Find("Title")->Get<Label>()->Text, window.x));
            for (const char* part : {"Logo", "TopBar/Gold", "TopBar/Diamond"})
                EXPECT_FALSE(title.Overlaps(home.Find(part)->WorldRect())) << part;
            EXPECT_GE(Find("CloseButton")->WorldRect().Min.y, room.Min.y);
        }
        Tap("CloseButton");
    }
}

TEST_F(CommonPopups, SettingsAndRatingSwitchAndOpenTheirLinks) {
    Boot();
    std::string link;
    int buzzes = 0;
    Device::SetLinkOpener([&](const std::string& opened) { link = opened; });
    Device::SetHaptics([&] { ++buzzes; });
    CanvasManager::Push(GlobalInfo::UIPopupSetting);
    for (const char* button : {"Sound/On", "Vibration/On", "Vibration/Off", "Feedback"}) Tap(button);
    EXPECT_FALSE(GameData::I().GetSoundStatus());
    EXPECT_EQ(buzzes, 1);
    EXPECT_THAT(link, testing::MatchesRegex("mailto:[a-z@.]+\\?subject=%5BFB%5D%20Feedback%20User&body="
                                            "Feedback%20Version[-A-Za-z0-9%._~]+%0AId%3A%20[0-9a-f]{6}"));

    CanvasManager::Push(GlobalInfo::UIPopupRate);
    Tap("Buttons/Yes");
    EXPECT_TRUE(GameData::I().RateStatus());
    EXPECT_THAT(link, testing::EndsWith("/store/apps/details?id=com.dralvenk.brennovar"));
}

TEST_F(CommonPopups, OnlyTheFirstDiamondVideoIsTripled) {
    Boot();
    for (const int total : {15, 20}) {
        CanvasManager::Push(GlobalInfo::UIPopupAdsDiamond);
        EXPECT_EQ(static_cast<bool>(Find("Bonus")), total == 15);
        Tap("Buttons/Yes");
        WatchVideo();
        EXPECT_EQ(GameData::I().GetHardCurrency(), total);
        Tap("CloseButton");
        EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
    }
}

TEST_F(CommonPopups, TheAdGiftsAreClaimedInOrder) {
    Boot(R"({"AdsGiftClaimed": 1})");
    CanvasManager::Push(GlobalInfo::UIPopupAdsGift);
    EXPECT_EQ(Find("Gift0/Use/Label")->Get<Label>()->Text, "CLAIMED");
    EXPECT_EQ(Find("Gift2/Use/Label")->Get<Label>()->Text, "LOCK");
    Tap("Gift2/Use");
    EXPECT_FALSE(Find("RewardedClip"));
    Tap("Gift1/Use");
    WatchVideo();
    Tap("CloseButton");
    EXPECT_EQ(GameData::I().GetHardCurrency(), 20);
    EXPECT_TRUE(Find("Gift2/Use/Claim"));
}

}  // namespace

/*
 * Opens popups over the home screen, answers them by tap or key, and checks what the answer did
 * and which screen is on top afterwards. What a popup shows and calls comes from MenuParams, whose
 * entries go by position. Answers are observed through captured variables, through GameData, or
 * through a rewarded clip appearing in the scene. Where several cases share one game, the popup
 * layer is emptied between them, so that a question left unanswered cannot affect the next.
 */
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/popups/MessagePopup.h"
#include "menus/popups/RewardPopup.h"
#include "platform/Device.h"
#include "platform/render/Screen.h"
#include "services/ads/AdsManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

using testing::HasSubstr;

namespace {

using CommonPopups = GameFixture;

TEST_F(CommonPopups, AMessageRunsTheChosenActionBeforeItClosesAndNeverAnEarlierOne) {
    Boot();
    std::string answers;
    // The entries are title, text, the action for No and the action for Yes. The action for No
    // records the top screen, which proves that it runs while the popup is still open.
    const MenuParams question = {"Title", "Text", [&] { answers += "no@" + TopScreen(); }, [&] { answers += "yes "; }};
    CanvasManager::Push(GlobalInfo::UIPopupMessage, question);
    Tap("Buttons/Yes");
    CanvasManager::Push(GlobalInfo::UIPopupMessage, question);
    // The back key counts as No.
    PressBack();
    EXPECT_EQ(answers, "yes no@Popup/MessagePopup");

    const LogCapture log;
    answers.clear();
    CanvasManager::Push(GlobalInfo::UIPopupMessage, question);
    // Closes the question without an answer, so neither action may run. The same popup is then
    // shown with too few entries, and its OK must not run an action kept from that question.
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
    // The fighter's popup is a MessagePopup too, so callers can ask it to move the main key even
    // though it names none. The request must not throw, and No must go on working.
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
    // Return follows the main key, while Y means yes and Escape means no wherever that key stands.
    constexpr Case CASES[] = {{GlobalInfo::UIPopupMessage, false, "Return", "yes"},
                              {GlobalInfo::UIPopupMessage, false, "Y", "yes"},
                              {GlobalInfo::UIPopupMessage, true, "Return", "no"},
                              {GlobalInfo::UIPopupMessage, true, "Y", "yes"},
                              {GlobalInfo::UIPopupMessage, true, "Escape", "no"},
                              {GlobalInfo::UIPopupFighterMessage, false, "Y", "yes"},
                              {GlobalInfo::UIPopupFighterMessage, false, "Return", "yes"},
                              {GlobalInfo::UIPopupAdsMessage, false, "Y", "yes"},
                              {GlobalInfo::UIPopupAdsMessage, false, "Return", "yes"},
                              {GlobalInfo::UIPopupAdsMessage, false, "Escape", "no"}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(fmt::format("{} {} on {}", c.popup, c.key, c.isMainKeyOnNo ? "No" : "Yes"));
        std::string answer;
        const Handle<BaseUIMenu> question =
            CanvasManager::Push(c.popup, {"", "Text", [&] { answer = "no"; }, [&] { answer = "yes"; }});
        ASSERT_TRUE(question);
        // The key is moved on a popup that is already open. The table asks for this just with
        // UIPopupMessage.
        if (c.isMainKeyOnNo) question.As<MessagePopup>()->PutMainKeyOnNo();
        PressKey(c.key);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
        CanvasManager::PopAllLayer(eUILayer::Popup);
    }
}

TEST_F(CommonPopups, YesHasTheKeyYAlsoWhereItSaysWhatItTakes) {
    constexpr int BRAKKA_FOR_GOLD = 1, PIM_FOR_VIDEOS = 16, TEN_SPINS_FOR_GOLD = 300;
    // The cases share this one balance, so it has to cover the fighter as well as the ten spins.
    Boot(R"({"SoftCurrency": 2000, "HardCurrency": 200})");
    // Two of the questions are answered by starting a video, so one has to be available first.
    ASSERT_TRUE(StepUntil([] { return AdsManager::I().IsRewardAvailable(); }));
    const auto gold = [] { return GameData::I().GetSoftCurrency(); };
    const auto isVideoOn = [] { return static_cast<bool>(Find("RewardedClip")); };
    int goldBefore = 0;
    const auto openTenSpins = [&] {
        // The casino is pushed once and stays open under the later cases, so the weights are set
        // once too. The other sectors weigh 0, which makes the result of the spins certain.
        if (!CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuCasino)) {
            CanvasManager::Push(GlobalInfo::UIMenuCasino);
            std::vector<int> weights(CasinoMenu::SECTOR_COUNT);
            weights[1] = CasinoMenu::TotalChance;  // 20 gold, which opens no popup of its own
            CasinoMenu::UpdatePercentage(weights);
        }
        StepSeconds(6);  // till the wheel rests, and the results of the spins before have come
        CanvasManager::PopAllLayer(eUILayer::Popup);
        Tap("DiamondButton");
        ASSERT_TRUE(StepUntil([] { return TopScreen() == GlobalInfo::UIPopupCasino10XSpin; }));
        // Read after the earlier winnings have come in. The Yes of this question is recognised by
        // a drop of exactly 300, so gold arriving later would upset the comparison.
        goldBefore = gold();
    };
    // A question is opened in its own way and recognised as accepted by its effect, since these
    // popups take no action for Yes that a test could pass in.
    struct Question {
        std::function<void()> open;
        std::function<bool()> isYes;
    };
    const std::map<std::string_view, Question> questions = {
        {"free diamonds", {[] { CanvasManager::Push(GlobalInfo::UIPopupAdsDiamond); }, isVideoOn}},
        {"a fighter for gold",
         {[] { CanvasManager::Push(GlobalInfo::UIPopupBuyFighter, {BRAKKA_FOR_GOLD}); },
          [] { return GameData::I().IsUnlockedFighter(BRAKKA_FOR_GOLD); }}},
        {"a fighter for videos",
         {[] { CanvasManager::Push(GlobalInfo::UIPopupBuyFighter, {PIM_FOR_VIDEOS}); }, isVideoOn}},
        {"ten more spins", {openTenSpins, [&] { return gold() == goldBefore - TEN_SPINS_FOR_GOLD; }}}};
    struct Case {
        std::string_view question, key, answer;
    };
    // Enter stands on the OK of the ten spins, so that a key pressed once too often spends nothing.
    constexpr Case CASES[] = {{"free diamonds", "Y", "yes"},        {"a fighter for gold", "Y", "yes"},
                              {"a fighter for videos", "Y", "yes"}, {"ten more spins", "Y", "yes"},
                              {"ten more spins", "Return", "no"},   {"free diamonds", "Escape", "no"}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(fmt::format("{} on {}", c.key, c.question));
        const Question& question = questions.at(c.question);
        question.open();
        const std::string asking = TopScreen();
        PressKey(c.key);
        // There are three outcomes: the effect is there, the same screen is still on top because
        // the key did nothing, or the popup closed without the effect.
        const std::string_view answer = question.isYes() ? "yes" : TopScreen() == asking ? "unanswered" : "no";
        EXPECT_EQ(answer, c.answer);
        // A clip left running would make isVideoOn true for the next case, before its key is
        // pressed.
        if (isVideoOn()) WatchVideo();
        CanvasManager::PopAllLayer(eUILayer::Popup);
    }
}

TEST_F(CommonPopups, RewardsChainAndTheirPilesGrowWithTheAmount) {
    Boot();
    const auto pile = [] { return Find("Pile")->Get<Image>()->Picture->Resource; };
    // Passed as the third entry of the first reward, it runs when that popup closes and opens the
    // second reward. The null there ends the chain.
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
    // The home screen is remembered before a popup covers it, because its logo and balances are
    // what the title must not hide.
    const SceneObject& home = CanvasManager::GetCurrentMenu()->Object();
    for (const auto& [type, amount] : {std::pair{RewardType::ZENIE, 120}, {RewardType::CHARACTER, 29}}) {
        const SceneObject& popup = CanvasManager::Push(GlobalInfo::UIPopupReward, {type, amount, nullptr})->Object();
        for (const Vec2& window : SHAPES) {
            Screen::FitToWindow(window);
            StepFrames(3);
            // The rectangle of the text, not that of its label, is compared with the header.
            const Rect title = Find("Title")->Get<Label>()->TextRect(), room = popup.WorldRect();
            SCOPED_TRACE(fmt::format("{} at {}", Find("Title")->Get<Label>()->Text, window.x));
            for (const char* part : {"Logo", "TopBar/Gold", "TopBar/Diamond"})
                EXPECT_FALSE(title.Overlaps(home.Find(part)->WorldRect())) << part;
            // The close button must not hang out below the popup's lower edge on a wide, low
            // screen.
            EXPECT_GE(Find("CloseButton")->WorldRect().Min.y, room.Min.y);
        }
        Tap("CloseButton");
    }
}

TEST_F(CommonPopups, SettingsAndRatingSwitchAndOpenTheirLinks) {
    Boot();
    std::string link;
    int buzzes = 0;
    // Links and vibration are caught here, so the test can see them without anything being opened
    // or shaken.
    Device::SetLinkOpener([&](const std::string& opened) { link = opened; });
    Device::SetHaptics([&] { ++buzzes; });
    CanvasManager::Push(GlobalInfo::UIPopupSetting);
    // The button that can be found is named after the present state, so tapping "On" switches off.
    // Sound ends off; vibration goes off and on again, and that second switch gives the one buzz.
    for (const char* button : {"Sound/On", "Vibration/On", "Vibration/Off", "Feedback"}) Tap(button);
    EXPECT_FALSE(GameData::I().GetSoundStatus());
    EXPECT_EQ(buzzes, 1);
    // The subject and the body must be percent-encoded for a mail link, so a space appears as %20
    // and a line break as %0A. The id is six hexadecimal digits.
    EXPECT_THAT(link, testing::MatchesRegex("mailto:[a-z@.]+\\?subject=%5BFB%5D%20Feedback%20User&body="
                                            "Feedback%20Version[-A-Za-z0-9%._~]+%0AId%3A%20[0-9a-f]{6}"));

    CanvasManager::Push(GlobalInfo::UIPopupRate);
    Tap("Buttons/Yes");
    EXPECT_TRUE(GameData::I().RateStatus());
    EXPECT_THAT(link, testing::EndsWith("/store/apps/details?id=com.dralvenk.brennovar"));
}

TEST_F(CommonPopups, OnlyTheFirstDiamondVideoIsTripled) {
    Boot();
    // A video is worth 5 diamonds. The first is tripled, giving 15, and the second adds a plain 5,
    // giving 20; the bonus sign must be shown with the first alone.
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
    // With one gift claimed, Gift0 is done, Gift1 can be taken and Gift2 is locked. Tapping the
    // locked one must not start a video, and claiming Gift1 must unlock it.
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

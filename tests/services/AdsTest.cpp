#include "foundation/data/GlobalInfo.h"
#include "menus/daily/DailyTaskManager.h"
#include "platform/Input.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedVideo.h"
#include "support/GameFixture.h"

using Sdk::Answer;
using testing::ElementsAre;

namespace {

class Ads : public GameFixture {
protected:
    // The return value says only whether the video was accepted; whether it was earned arrives
    // later in mResults.
    bool Offer() {
        return OfferRewardedVideo("here", [this](bool earned) { mResults.push_back(earned); });
    }

    std::vector<bool> mResults;
};

TEST_F(Ads, AVideoPaysOnlyWhenItIsSatThrough) {
    Boot();
    ASSERT_TRUE(Offer());
    StepSeconds(1);
    // Closing after one second is too early and has to give false, while the second video is
    // watched to its end.
    Tap("RewardedClip/CloseButton");
    ASSERT_TRUE(Offer());
    WatchVideo();
    EXPECT_THAT(mResults, ElementsAre(false, true));
    EXPECT_EQ(AdsManager::I().GetRewardAdsViewNumber(), 1);
    EXPECT_EQ(DailyTaskManager::I().GetMissionProgress(DailyMission::WATCH_VIDEO), 2);
    EXPECT_THAT(Events(), testing::IsSupersetOf({R"(rewarded_ready{"location":"here"})",
                                                 R"(ADS_REWARD{"location":"here"})", R"(ads_seen_rewarded{"num":2})"}));
}

TEST_F(Ads, TheBackKeyClosesAnAdAndDoesNotReachTheGameBehindIt) {
    Boot();
    CanvasManager::Push(GlobalInfo::UIPopupSetting);
    Offer();
    Input::KeyDown("Escape");
    // The key stays down for a whole second after closing the ad. If that still counted as a
    // press, the popup underneath would close too.
    StepSeconds(1);
    EXPECT_THAT(mResults, ElementsAre(false));
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupSetting);
    // The key has to be let go, and a frame has to pass, before a new press can reach the popup.
    Input::KeyUp("Escape");
    StepFrames();
    PressBack();
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
}

TEST_F(Ads, EveryAcceptedShowEndsExactlyOnceHoweverTheServiceAnswers) {
    Boot();
    for (const Answer manner : {Answer::Prompt, Answer::Late, Answer::Fail, Answer::Never}) {
        SCOPED_TRACE(EnumName(manner));
        // Ads are first loaded by a service that answers properly, and only the showing meets the
        // manner under test. Otherwise the failing rounds would have nothing to show.
        Services().Ads.Manner = Answer::Prompt;
        ASSERT_TRUE(StepUntil([] { return AdsManager::I().IsInterstitialAvailabie(); }, 90));
        Services().Ads.Manner = manner;
        const bool isSeen = manner == Answer::Prompt || manner == Answer::Late;

        int ends = 0;
        // The game stands still while an ad is open, so the waits for the service must not depend
        // on the scaled time.
        Time::SetScale(0);
        ASSERT_TRUE(AdsManager::I().ShowInterstitial([&] { ++ends; }, "here"));
        EXPECT_FALSE(AdsManager::I().IsRewardAvailable());
        StepSeconds(15);
        // An ad that was seen waits for the player's tap. One that failed or never answered has to
        // end by itself within these 15 seconds, or the game would hang behind it.
        EXPECT_EQ(ends, isSeen ? 0 : 1);
        if (isSeen) Tap("Interstitial/Continue");
        StepSeconds(15);
        EXPECT_EQ(ends, 1);
        Time::SetScale(1);

        mResults.clear();
        ASSERT_TRUE(Offer());
        if (isSeen) WatchVideo();
        StepSeconds(25);
        // Exactly one entry is allowed: true if the video was watched, false if it failed.
        EXPECT_THAT(mResults, ElementsAre(isSeen));
    }
    // The last round leaves the service silent, so no further video has been loaded and the offer
    // is refused with a message.
    EXPECT_FALSE(Offer());
    EXPECT_EQ(Find("Title")->Get<Label>()->Text, "No Reward Ads");
}

TEST_F(Ads, AVideoThatStaysOpenLongEnoughIsPaidWithoutTheServicesWord) {
    Boot();
    for (const double seconds : {19.5, 20.5}) {
        Offer();
        // The clip is made too long to finish, so only the time it stayed open can decide. The
        // limit lies between 19.5 and 20.5 seconds.
        Find("RewardedClip")->Get<Sdk::RewardedClip>()->Seconds = 100;
        StepSeconds(seconds);
        PressBack();
    }
    EXPECT_THAT(mResults, ElementsAre(false, true));
}

TEST_F(Ads, TheBannerMakesRoomOnceItHasLoadedAndRemovingAdsLeavesOnlyVideos) {
    Launch();
    Services().Ads.Manner = Answer::Fail;
    Boot();
    const SceneObject& popups = *CanvasManager::UICanvas()->Object().Find("UI/Popup");
    AdsManager& ads = AdsManager::I();
    ads.ShowBanner();
    EXPECT_EQ(popups.WorldRect().Min.y, 0);
    Services().Ads.Manner = Answer::Prompt;
    // ShowBanner is not called again: the failed load is repeated by itself within 13 seconds.
    // Only then does the popup area move up by the banner's height of 70.
    StepSeconds(13);
    EXPECT_EQ(popups.WorldRect().Min.y, 70);
    EXPECT_EQ(Find("Banner")->WorldRect().Max.y, 70);
    Tap("Banner");
    EXPECT_THAT(Events("attribution"), testing::Contains(R"(af_ad_click{"af_adrev_ad_type":"Banner"})"));

    ads.PurchaseRemoveAds();
    ads.HideBanner();
    // After the purchase a banner that is asked for does not appear and takes no room.
    // Interstitials are refused as well, but rewarded videos are still offered.
    ads.ShowBanner();
    EXPECT_EQ(popups.WorldRect().Min.y, 0);
    EXPECT_FALSE(Find("Banner") || ads.ShowInterstitial(nullptr, "here"));
    EXPECT_TRUE(Offer());
}

}  // namespace

/*
 * The static functions can be called without an instance and send through the shared
 * TrackingManager. The overrides for ad views and clicks are reached through that manager, as the
 * ad adapter does for clicks, and keep the saved counters up to date.
 */
#pragma once

#include <span>

#include "foundation/data/GameEnums.h"
#include "foundation/framework/ISaveData.h"
#include "services/analytics/TrackingManager.h"

/// The catalogue of the game's analytics events, one function each, and the saved counts of ad views and clicks.
class GameTracking final : public TrackingManager, public Tessaro::ISaveData {
public:
    // The list at the end of the file describes these fields for the conversion to and from JSON.
    // A new counter has to be added there too, and a renamed one no longer matches what older
    // saves hold.
    struct SaveData {
        int InterstitialViewed = 0;
        int RewardedVideoViewed = 0;
        int BannerClicked = 0;
        int InterstitialClicked = 0;
        int RewardedVideoClicked = 0;
    };

    static constexpr auto IAP_CLICKED = "IAP_CLICKED";

    // The three battle events read the mode from GameData, and in story mode the mission from
    // StoryModeMenu, at the time of the call. Call them before either changes.
    static void TrackPlayMode();
    static void TrackWinMode();
    static void TrackLoseMode();
    static void TrackPlayedFighter(std::span<const int> fighterIds);
    static void TrackStoryModeProgress(int progress);
    static void TrackStoryModeFirstWinAtLevel(int missionId);
    static void TrackStoryModeLevelFirstPlayResult(int missionId, const std::string& result);
    /// `step` is the number of a finished step, "-1" for a skip, or "Comeback".
    static void TrackTutorialStep(const std::string& step);
    static void TrackTutorialUIStep(int step);
    /// `day` is the number of gifts that were claimed before.
    static void TrackDailyReward(int day);
    static void TrackDailyMission(int id);
    static void TrackCasino(CasinoSpinType type);
    static void TrackAdsTryView(AdsType type, const std::string& location);
    static void TrackClickIAP(const std::string& packId);
    static void TrackUnlockFighter(int fighterId, FighterUnlockReason reason, const std::string& location);
    static void TrackBuySingleFighter(int fighterId);
    /// Also counts the session.
    static void TrackGameSession();
    static void TrackLunchFromLocalPush(LocalNotificationType type);
    // The amount is sent as given; the event name, not the sign, tells earning from spending.
    static void EarnVirtualCurrency(CurrencyType type, int amount);
    static void SpendVirtualCurrency(CurrencyType type, int amount);

    void TrackAdsView(AdsType type, const Tessaro::Analytics::EventParameters& parameters) override;
    void TrackAdsClick(AdsType type) override;

    Json GetData() const override;
    void SetData(const std::string& json) override;
    void CheckData(const std::string& json) const override;
    void RegisterSaveData() override;

private:
    std::string AppflyerKey() const override;
    std::string AppflyerAppId() const override;
    void InitTracking() override;

    // Raised by TrackAdsView and TrackAdsClick, and replaced as a whole by SetData.
    SaveData mSaveData;
};
BOOST_DESCRIBE_STRUCT(GameTracking, (), ())
BOOST_DESCRIBE_STRUCT(GameTracking::SaveData, (),
                      (InterstitialViewed, RewardedVideoViewed, BannerClicked, InterstitialClicked,
                       RewardedVideoClicked))

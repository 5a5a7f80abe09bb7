#pragma once

#include "platform/sdk/AdMediation.h"
#include "services/ads/BaseAdsAdapter.h"

namespace Tessaro::Ads {

/// The adapter for the ad-mediation service. It brings the service's events over to the main thread, and sees to it
/// that every accepted show ends exactly once: by closing, by failing, or by not opening in time.
class IronSourceAdapter final : public BaseAdsAdapter {
public:
    void Init(const std::shared_ptr<const IronSourceAdapterConfig>& config);

    void SetBannerPosition(BannerPosition position) override;
    void ShowAdsBanner() override;
    void HideAdsBanner() override;
    bool ShowAdsInterstitial(Action callback) override;
    bool ShowAdsReward(RewardCallback callback) override;
    bool IsInterstitialAvailable() const override;
    bool IsRewardedVideoAvailable() const override;

    static Sdk::BannerEdge AdapterBannerPosition(BannerPosition position);

private:
    enum class BannerLoadState { Idle, Downloading, Loaded };

    void OnApplicationPause(bool paused) override;

    void RequestBannerAds() override;
    void RequestInterstitialAds() override;

    void OnAdEvent(Sdk::AdEvent event);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();
    void BannerAdLoadedEvent();
    Routine CRAdsRewardInsurance();
    /// Acts as if `failure` had been reported, unless it is stopped in time.
    Routine CRGiveUp(Sdk::AdEvent failure);

    BannerLoadState mBannerLoaded = BannerLoadState::Idle;
    bool mHaveRewarded = false;
    /// From an accepted show to its end. No other is accepted meanwhile.
    std::optional<AdsType> mPendingShow;
    RoutineHandle mOpeningWatch;
};

}  // namespace Tessaro::Ads

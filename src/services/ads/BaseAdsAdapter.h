#pragma once

#include "foundation/framework/Utility.h"
#include "platform/Scene.h"
#include "services/ads/AdapterConfig.h"
#include "services/ads/AdsTypes.h"

namespace Tessaro::Ads {

/// What the ads manager needs of an ad network, and the loops that keep an ad of each type loaded.
class BaseAdsAdapter : public Behaviour {
public:
    using RewardCallback = std::function<void(bool)>;
    static constexpr int TYPE_COUNT = static_cast<int>(AdsType::NUM);

    static inline Event<> InternalEventOnInterstitialAdsChanged;
    static inline Event<> InternalEventOnRewardAdsChanged;

    /// Starts or stops each type's request loop. A loop is never started twice.
    void StartAdsThread(const std::array<bool, TYPE_COUNT>& flags);

    virtual void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
    virtual void ShowAdsBanner() { mBannerVisibility = true; }
    virtual void HideAdsBanner() { mBannerVisibility = false; }
    /// If one of these two returns true, its callback runs exactly once.
    virtual bool ShowAdsInterstitial(Action callback) = 0;
    virtual bool ShowAdsReward(RewardCallback callback) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Runs after the callbacks that the video on show has already.
    void AddRewardCallback(RewardCallback callback) { mVideoRewardCallback.push_back(std::move(callback)); }

protected:
    virtual void RequestBannerAds() {}
    virtual void RequestInterstitialAds() {}
    virtual void RequestRewardAds() {}

    std::shared_ptr<const BaseAdapterConfig> mConfig;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    bool mBannerVisibility = false;
    std::vector<RewardCallback> mVideoRewardCallback;
    Action mInterstitialEndCallback;
    bool mInterstitialShowing = false;
    bool mRewardedVideoShowing = false;

private:
    Routine CRAutoRequestThread(AdsType type);

    std::array<RoutineHandle, TYPE_COUNT> mAdsThreadHolder;
};

}  // namespace Tessaro::Ads

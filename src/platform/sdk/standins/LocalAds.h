/*
 * Holds what an ad service remembers between calls: its listener, the banner, the ad that is open
 * and what is loaded. Interstitials are loaded on request, rewarded videos by themselves through
 * EndFrame.
 */
#pragma once

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/standins/Courier.h"
#include "platform/sdk/standins/ServiceScreens.h"

namespace Sdk {

/// Shows the game's own playing tips where advertisements would be.
class LocalAds final : public AdMediation, public StandIn, public Entity {
public:
    using StandIn::StandIn;

    // Must be set before a banner is placed or an ad shown, as both are created from its prefabs
    // and under its object.
    Handle<ServiceCanvas> Canvas;

    void Init(const std::string& appKey, const std::vector<AdUnit>& units,
              std::function<void(AdEvent)> listener) override;
    void LoadBanner(BannerEdge edge) override;
    void SetBannerDisplayed(bool displayed) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return mIsInterstitialReady; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return mIsVideoReady; }
    void ShowRewardedVideo() override;

    // To be called regularly: this is the one place where a rewarded video gets loaded.
    void EndFrame();

private:
    void Report(AdEvent event);
    void PlaceBanner(BannerEdge edge);
    /// Null, with the failure reported, if this is a show that does not work.
    Handle<ServiceDialog> Open(const Prefab& prefab, bool isLoaded, AdEvent failed, AdEvent clicked, AdEvent closed);
    void ReportClicks(SceneObject& ad, AdEvent clicked);

    std::function<void(AdEvent)> mListener;
    // While `mOpenAd` is set, further shows fail and no video starts loading.
    Handle<SceneObject> mBanner, mOpenAd;
    // Kept apart from the banner, so that it outlasts a reload.
    bool mIsBannerDisplayed = false;
    bool mIsInterstitialReady = false;
    bool mIsVideoReady = false;
    bool mIsVideoLoading = false;
};

}  // namespace Sdk

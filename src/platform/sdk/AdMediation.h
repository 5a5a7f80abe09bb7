#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Sdk {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class BannerEdge { Top, Bottom };

enum class AdEvent {
    RewardedOpened,
    RewardedClosed,
    RewardedAvailabilityChanged,
    RewardedStarted,
    RewardedEnded,
    RewardedEarned,
    RewardedShowFailed,
    RewardedClicked,
    InterstitialLoadFailed,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialOpened,
    InterstitialClosed,
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
};

/// Loads ads and shows them over the game. It keeps a rewarded video loaded without being asked.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// `listener` hears of everything that happens, in order, on the service's thread.
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units,
                      std::function<void(AdEvent)> listener) = 0;
    virtual void TrackNetworkState(bool /*track*/) {}
    virtual void SetPaused(bool /*paused*/) {}

    virtual void LoadBanner(BannerEdge edge) = 0;
    /// A banner is seen while it is both loaded and displayed.
    virtual void SetBannerDisplayed(bool displayed) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace Sdk

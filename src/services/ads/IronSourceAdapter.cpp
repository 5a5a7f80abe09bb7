/*
 * Turns show and load requests into calls on the mediation service, and the service's events into
 * state changes and callbacks. An accepted show sets mPendingShow and starts a watch; the opened
 * event stops the watch, and the closed or failed event clears mPendingShow and runs the callback.
 * An end event that matches no pending show runs no callback.
 */
#include "services/ads/IronSourceAdapter.h"

#include "foundation/framework/MainThreadDispatcher.h"
#include "platform/Sdk.h"
#include "platform/Settings.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/TrackingManager.h"

namespace Tessaro::Ads {
namespace {

using Sdk::AdEvent;

/// A video that stays open this long is paid for even if the service never says so.
constexpr float INSURANCE_SECONDS = 20;
// How long an accepted show may take to report that it has opened before CRGiveUp ends it.
constexpr float OPENING_SECONDS = 10;

struct AdsSettings {
    std::string AppKey;
};
BOOST_DESCRIBE_STRUCT(AdsSettings, (), (AppKey))
const Settings::Section<AdsSettings> sSettings("ads");

Sdk::AdMediation& Service() {
    return Sdk::Get().Ads;
}

}  // namespace

void IronSourceAdapter::Init(const std::shared_ptr<const IronSourceAdapterConfig>& config) {
    mConfig = config;
    // A key in the "ads" settings wins over the one in the platform's configuration.
    const std::string& appKey = sSettings->AppKey.empty() ? config->Platform().AppId : sSettings->AppKey;
    Service().Init(appKey, {Sdk::AdUnit::RewardedVideo, Sdk::AdUnit::Interstitial, Sdk::AdUnit::Banner},
                   MainThreadDispatcher::Relay(this, &IronSourceAdapter::OnAdEvent));
    Service().TrackNetworkState(true);
}

void IronSourceAdapter::OnApplicationPause(bool paused) {
    Service().SetPaused(paused);
}

// Only the edge survives: the three top positions become Top, and the rest, Center included,
// become Bottom.
Sdk::BannerEdge IronSourceAdapter::AdapterBannerPosition(BannerPosition position) {
    using enum BannerPosition;
    return position == Top || position == TopLeft || position == TopRight ? Sdk::BannerEdge::Top
                                                                          : Sdk::BannerEdge::Bottom;
}

void IronSourceAdapter::SetBannerPosition(BannerPosition position) {
    BaseAdsAdapter::SetBannerPosition(position);
    RequestBannerAds();
}

void IronSourceAdapter::ShowAdsBanner() {
    BaseAdsAdapter::ShowAdsBanner();
    Service().SetBannerDisplayed(true);
    // While the banner is still loading nothing is raised; BannerAdLoadedEvent calls this method
    // again later, because mBannerVisibility is already true.
    if (mBannerLoaded == BannerLoadState::Loaded) AdsManager::EventOnBannerAdsChanged.Raise(true);
}

void IronSourceAdapter::HideAdsBanner() {
    BaseAdsAdapter::HideAdsBanner();
    Service().SetBannerDisplayed(false);
    AdsManager::EventOnBannerAdsChanged.Raise(false);
}

void IronSourceAdapter::RequestBannerAds() {
    // Only a failed load brings the state back to Idle, so the request loop retries after a
    // failure and leaves a loading or loaded banner alone.
    if (mBannerLoaded != BannerLoadState::Idle) return;
    Service().LoadBanner(AdapterBannerPosition(mBannerPosition));
    mBannerLoaded = BannerLoadState::Downloading;
}

void IronSourceAdapter::RequestInterstitialAds() {
    if (!Service().IsInterstitialReady()) Service().LoadInterstitial();
}

bool IronSourceAdapter::IsInterstitialAvailable() const {
    // The two full-screen types share mPendingShow, so a pending video also makes interstitials
    // unavailable, and the other way round.
    return !mPendingShow && Service().IsInterstitialReady();
}

bool IronSourceAdapter::IsRewardedVideoAvailable() const {
    return !mPendingShow && Service().IsRewardedVideoAvailable();
}

bool IronSourceAdapter::ShowAdsInterstitial(Action callback) {
    if (!IsInterstitialAvailable()) return false;
    mInterstitialEndCallback = std::move(callback);
    // The pending type and the watch are in place before the service is called, so the end event
    // finds them however soon it comes.
    mPendingShow = AdsType::Interstitial;
    mOpeningWatch = StartRoutine(CRGiveUp(AdEvent::InterstitialShowFailed));
    Service().ShowInterstitial();
    return true;
}

bool IronSourceAdapter::ShowAdsReward(RewardCallback callback) {
    if (!IsRewardedVideoAvailable()) return false;
    // Replaces the whole list, so callbacks added before this show was accepted are dropped.
    mVideoRewardCallback = {std::move(callback)};
    mHaveRewarded = false;
    mPendingShow = AdsType::RewardedVideo;
    mOpeningWatch = StartRoutine(CRGiveUp(AdEvent::RewardedShowFailed));
    Service().ShowRewardedVideo();
    return true;
}

// Both the service's events and the timeout in CRGiveUp come through here, so the two kinds of
// ending share one path.
void IronSourceAdapter::OnAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::RewardedOpened: return RewardedVideoAdOpenedEvent();
        case AdEvent::RewardedEarned: mHaveRewarded = true; return;
        // A failed show loses its reward and then ends like a closed one, so its callbacks get
        // false.
        case AdEvent::RewardedShowFailed: mHaveRewarded = false; [[fallthrough]];
        case AdEvent::RewardedClosed: return RewardedVideoAdClosedEvent();
        case AdEvent::RewardedAvailabilityChanged: return InternalEventOnRewardAdsChanged.Raise();
        case AdEvent::RewardedClicked: return TrackingManager::I().TrackAdsClick(AdsType::RewardedVideo);
        case AdEvent::InterstitialOpened: return InterstitialAdOpenedEvent();
        case AdEvent::InterstitialShowFailed:
        case AdEvent::InterstitialClosed: return InterstitialAdClosedEvent();
        case AdEvent::InterstitialClicked: return TrackingManager::I().TrackAdsClick(AdsType::Interstitial);
        case AdEvent::BannerLoaded: return BannerAdLoadedEvent();
        case AdEvent::BannerLoadFailed: mBannerLoaded = BannerLoadState::Idle; return;
        case AdEvent::BannerClicked: return TrackingManager::I().TrackAdsClick(AdsType::Banner);
        default: return;
    }
}

void IronSourceAdapter::RewardedVideoAdOpenedEvent() {
    // The watch is shared, so a video that opens after it was given up must not stop the watch of
    // an interstitial that is pending by then.
    if (mPendingShow == AdsType::RewardedVideo) mOpeningWatch.Stop();
    // Both flags are set, so that the interstitial loop also waits while a video is open.
    mInterstitialShowing = mRewardedVideoShowing = true;
    mHaveRewarded = false;
    StartRoutine(CRAdsRewardInsurance());
}

void IronSourceAdapter::RewardedVideoAdClosedEvent() {
    const bool rewarded = std::exchange(mHaveRewarded, false);
    // Cleared even if no video is pending: one that opened after it was given up has set the
    // flags, and the request loops would otherwise go on waiting.
    mInterstitialShowing = mRewardedVideoShowing = false;
    if (mPendingShow != AdsType::RewardedVideo) return;
    // The pending type is cleared and the list moved out before the callbacks run, so a callback
    // may start the next show without its new entry being mixed into this loop.
    mPendingShow.reset();
    mOpeningWatch.Stop();
    for (const RewardCallback& callback : std::exchange(mVideoRewardCallback, {})) {
        if (callback) callback(rewarded);
    }
}

void IronSourceAdapter::InterstitialAdOpenedEvent() {
    if (mPendingShow == AdsType::Interstitial) mOpeningWatch.Stop();
    mInterstitialShowing = true;
}

void IronSourceAdapter::InterstitialAdClosedEvent() {
    mInterstitialShowing = false;
    if (mPendingShow != AdsType::Interstitial) return;
    mPendingShow.reset();
    mOpeningWatch.Stop();
    if (const Action callback = std::exchange(mInterstitialEndCallback, nullptr)) callback();
}

void IronSourceAdapter::BannerAdLoadedEvent() {
    // Has to come first, since ShowAdsBanner raises its event only in the Loaded state.
    mBannerLoaded = BannerLoadState::Loaded;
    if (mBannerVisibility) ShowAdsBanner();
}

// Only marks the reward as earned; the closed event pays it out. The loop ends early when the
// video closes, because that clears mRewardedVideoShowing.
Routine IronSourceAdapter::CRAdsRewardInsurance() {
    for (float countdown = INSURANCE_SECONDS; countdown > 0 && mRewardedVideoShowing;) {
        countdown -= Time::FIXED_STEP;
        if (countdown <= 0) mHaveRewarded = true;
        co_await NextFrame();
    }
}

Routine IronSourceAdapter::CRGiveUp(AdEvent failure) {
    // In unscaled time, because the battle stands still while it waits for an interstitial.
    const double deadline = Time::UnscaledNow() + OPENING_SECONDS;
    while (Time::UnscaledNow() < deadline) co_await NextFrame();
    OnAdEvent(failure);
}

}  // namespace Tessaro::Ads

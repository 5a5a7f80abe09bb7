/*
 * Runs a request loop for each ad type that is switched on: after a first delay it asks the
 * derived adapter for an ad, then sleeps for the configured interval. The loops read the showing
 * flags that the adapter sets from the service's events, and hold back a full-screen request while
 * they are set.
 */
#include "services/ads/BaseAdsAdapter.h"

namespace Tessaro::Ads {
namespace {

/// Keeps the three loops from asking at the same moment.
constexpr float STAGGER_SECONDS = 2;
constexpr float RECHECK_SECONDS = 1;

}  // namespace

void BaseAdsAdapter::StartAdsThread(const std::array<bool, TYPE_COUNT>& flags) {
    // Until the adapter has its configuration, flags are ignored, so the call has to come after it
    // is set.
    if (!mConfig) return;
    for (int type = 0; type < TYPE_COUNT; ++type) {
        RoutineHandle& loop = mAdsThreadHolder.at(type);
        if (!flags.at(type)) {
            loop.Stop();
        } else if (!loop) {
            loop = StartRoutine(CRAutoRequestThread(AdsType(type)));
        }
    }
}

Routine BaseAdsAdapter::CRAutoRequestThread(AdsType type) {
    // Banner waits for the first delay alone, interstitial 2 seconds longer and rewarded video 4.
    co_await WaitForSeconds(mConfig->AdsFirstDelayTime + STAGGER_SECONDS * static_cast<float>(type));
    for (;;) {
        switch (type) {
            case AdsType::Banner: RequestBannerAds(); break;
            case AdsType::Interstitial:
                while (mInterstitialShowing) co_await WaitForSeconds(RECHECK_SECONDS);
                if (IsInterstitialAvailable()) co_await WaitForSeconds(RECHECK_SECONDS);
                RequestInterstitialAds();
                break;
            case AdsType::RewardedVideo:
                while (mRewardedVideoShowing) co_await WaitForSeconds(RECHECK_SECONDS);
                if (IsRewardedVideoAvailable()) co_await WaitForSeconds(RECHECK_SECONDS);
                RequestRewardAds();
                break;
            default: Log::Error("Missing request function for ads type {}", EnumName(type));
        }
        co_await WaitForSeconds(mConfig->AdsRequestInterval);
    }
}

}  // namespace Tessaro::Ads

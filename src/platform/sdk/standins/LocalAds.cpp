/*
 * Acts out an ad service on the canvas, reporting to the listener the events a real one would.
 * Loads put up the banner or set a readiness flag; shows use up that flag and open a dialog
 * through Open, which also wires its clicks and its dismissal. Events of a shown ad go through
 * Report, which defers them, so the listener is not called from within the show or the click.
 * Manner decides whether requests succeed, fail or go unanswered.
 */
#include "platform/sdk/standins/LocalAds.h"

namespace Sdk {

void LocalAds::Init(const std::string&, const std::vector<AdUnit>&, std::function<void(AdEvent)> listener) {
    mListener = std::move(listener);
}

void LocalAds::Report(AdEvent event) {
    Later([this, event] { Tell(mListener, event); });
}

void LocalAds::LoadBanner(BannerEdge edge) {
    Ask([this, edge] { PlaceBanner(edge); }, [this] { Tell(mListener, AdEvent::BannerLoadFailed); });
}

void LocalAds::PlaceBanner(BannerEdge edge) {
    // A new load replaces the banner that is up.
    Destroy(mBanner);
    mBanner = Canvas->Banner.Instantiate(&Canvas->Object());
    // Top gives 1, so the anchors run from (0, 1) to (1, 1) with the pivot at (0.5, 1): the full
    // width, held to that edge. The other edge gives 0.
    const float side = edge == BannerEdge::Top ? 1 : 0;
    mBanner->SetAnchors({0, side}, {1, side});
    mBanner->SetPivot({0.5f, side});
    mBanner->SetSiblingIndex(0);
    // The display setting may have been made before the banner was loaded.
    mBanner->SetActive(mIsBannerDisplayed);
    ReportClicks(*mBanner, AdEvent::BannerClicked);
    Tell(mListener, AdEvent::BannerLoaded);
}

void LocalAds::SetBannerDisplayed(bool displayed) {
    mIsBannerDisplayed = displayed;
    if (mBanner) mBanner->SetActive(displayed);
}

void LocalAds::LoadInterstitial() {
    Ask([this] { mIsInterstitialReady = true; }, [this] { Tell(mListener, AdEvent::InterstitialLoadFailed); });
}

void LocalAds::ShowInterstitial() {
    using enum AdEvent;
    // The load is used up even if the show then fails, so another is needed before the next
    // attempt.
    const bool isLoaded = std::exchange(mIsInterstitialReady, false);
    if (!Open(Canvas->Interstitial, isLoaded, InterstitialShowFailed, InterstitialClicked, InterstitialClosed)) return;
    Report(InterstitialOpened);
    Report(InterstitialShowSucceeded);
}

void LocalAds::ShowRewardedVideo() {
    using enum AdEvent;
    const bool isLoaded = std::exchange(mIsVideoReady, false);
    // The video has just stopped being available, which is reported ahead of the show's own
    // outcome, even a failed one.
    if (Manner != Answer::Never) Report(RewardedAvailabilityChanged);
    const auto clip = Open(Canvas->RewardedClip, isLoaded, RewardedShowFailed, RewardedClicked, RewardedClosed);
    if (!clip) return;
    Report(RewardedOpened);
    Report(RewardedStarted);
    // The reward depends on the clip reaching its end; one dismissed earlier reports just its
    // closing.
    clip.As<RewardedClip>()->Finished.Subscribe(this, [this] {
        Report(RewardedEnded);
        Report(RewardedEarned);
    });
}

Handle<ServiceDialog> LocalAds::Open(const Prefab& prefab, bool isLoaded, AdEvent failed, AdEvent clicked,
                                     AdEvent closed) {
    if (Manner == Answer::Never) return nullptr;
    // One ad at a time: a show fails while another ad is still up, even if its own is loaded.
    if (Manner == Answer::Fail || !isLoaded || mOpenAd) {
        Report(failed);
        return nullptr;
    }
    mOpenAd = prefab.Instantiate(&Canvas->Object());
    ReportClicks(*mOpenAd, clicked);
    const Handle<ServiceDialog> dialog = mOpenAd->Get<ServiceDialog>();
    // The ad stays up until its end is reported, so that the game cannot be touched while it still waits.
    dialog->Dismissed.Subscribe(this, [this, closed] {
        // A clip stays up for a while after its dismissal and could still run out. Clearing its
        // subscribers prevents a reward after the ad was abandoned. An interstitial has no clip.
        if (const auto clip = mOpenAd->Get<RewardedClip>()) clip->Finished.Clear();
        Report(closed);
        Later([this] { Destroy(mOpenAd); });
    });
    return dialog;
}

void LocalAds::ReportClicks(SceneObject& ad, AdEvent clicked) {
    ad.Get<Placard>()->Surface->Clicked.Subscribe(this, [this, clicked] { Report(clicked); });
}

void LocalAds::EndFrame() {
    const bool canLoad = mListener && (Manner == Answer::Prompt || Manner == Answer::Late);
    // Without the loading flag, each frame until the answer would start another load.
    if (!canLoad || mIsVideoReady || mIsVideoLoading || mOpenAd) return;
    mIsVideoLoading = true;
    Later([this] {
        mIsVideoLoading = false;
        mIsVideoReady = true;
        Tell(mListener, AdEvent::RewardedAvailabilityChanged);
    });
}

}  // namespace Sdk

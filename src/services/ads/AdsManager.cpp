/*
 * Stands between the game and the ad adapter: it creates the adapter, passes on its events, and
 * keeps the saved removal flag and count of viewed videos. Without an adapter no ad is shown and
 * none counts as available. The removal flag holds back banners and interstitials here and reaches
 * the adapter through UpdateRequestLoops.
 */
#include "services/ads/AdsManager.h"

#include "foundation/framework/SaveGameManager.h"
#include "menus/daily/DailyTaskManager.h"
#include "services/ads/IronSourceAdapter.h"
#include "services/analytics/TrackingManager.h"

namespace Tessaro::Ads {

void AdsManager::Init() {
    // OnWake and SetData both lead here and only the first call counts, even one without a
    // configuration, so CurrentConfig must be ready by then.
    if (std::exchange(mInited, true) || !CurrentConfig()) return;
    const auto adapter = SceneObject::Create("AdsAdapter", &Object())->Add<IronSourceAdapter>();
    adapter->Init(CurrentConfig());
    adapter->SetBannerPosition(_DefaultBannerPosition);
    // Set before the subscriptions, because their handlers ask it what is available.
    _Adapter = adapter;
    BaseAdsAdapter::InternalEventOnInterstitialAdsChanged.Subscribe(
        this, [this] { EventOnInterstitialAdsChanged.Raise(IsInterstitialAvailabie()); });
    BaseAdsAdapter::InternalEventOnRewardAdsChanged.Subscribe(
        this, [this] { EventOnRewardAdsChanged.Raise(IsRewardAvailable()); });
}

Json AdsManager::GetData() const {
    return ToJson(mSaveData);
}

void AdsManager::CheckData(const std::string& json) const {
    RecordFrom<SaveData>(json);
}

void AdsManager::SetData(const std::string& json) {
    mSaveData = RecordFrom<SaveData>(json);
    if (json.empty()) DataChanged = true;
    // The loops need both the loaded removal flag and the adapter, so they are updated last.
    Init();
    UpdateRequestLoops();
}

void AdsManager::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData("ads", *this);
}

void AdsManager::PurchaseRemoveAds() {
    // Set first, so that the request loops and the event's listeners already see it.
    mSaveData.RemoveAds = true;
    DataChanged = true;
    UpdateRequestLoops();
    EventOnAdsRemoved.Raise();
}

void AdsManager::UpdateRequestLoops() {
    if (_Adapter) _Adapter->StartAdsThread({!IsAdsRemoved(), !IsAdsRemoved(), true});
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (_Adapter) _Adapter->SetBannerPosition(position);
}

void AdsManager::ShowBanner() {
    if (_Adapter && !IsAdsRemoved()) _Adapter->ShowAdsBanner();
}

void AdsManager::HideBanner() {
    // Does not depend on the removal flag, so a banner still up at the purchase can be taken down.
    if (_Adapter) _Adapter->HideAdsBanner();
}

bool AdsManager::IsInterstitialAvailabie() const {
    return _Adapter && _Adapter->IsInterstitialAvailable();
}

bool AdsManager::ShowInterstitial(Action callback, const std::string& reason) {
    // Once ads are removed, the callback is not handed on, so on false the caller has to continue
    // by itself.
    if (IsAdsRemoved() || !_Adapter || !_Adapter->ShowAdsInterstitial(std::move(callback))) return false;
    TrackingManager::I().TrackAdsView(AdsType::Interstitial, {{"location", reason}});
    return true;
}

bool AdsManager::IsRewardAvailable() const {
    return _Adapter && _Adapter->IsRewardedVideoAvailable();
}

void AdsManager::ShowRewardVideo(std::function<void(bool)> callback, const std::string& reason) {
    if (_Adapter && _Adapter->ShowAdsReward(std::move(callback))) {
        // Added only after the adapter has accepted the video, so a refused one cannot raise the
        // count.
        _Adapter->AddRewardCallback([this](bool result) { OnRewardAdsViewed(result); });
        TrackingManager::I().TrackAdsView(AdsType::RewardedVideo, {{"location", reason}});
    }
    DailyTaskManager::I().UpdateMissionProgress(DailyMission::WATCH_VIDEO, 1);
}

void AdsManager::OnRewardAdsViewed(bool result) {
    if (!result) return;
    ++mSaveData.RewardAdsViewed;
    DataChanged = true;
}

}  // namespace Tessaro::Ads

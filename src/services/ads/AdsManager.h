#pragma once

#include "foundation/framework/ISaveData.h"
#include "foundation/framework/Singleton.h"
#include "foundation/framework/Utility.h"
#include "services/ads/AdsTypes.h"

namespace Tessaro::Ads {

class BaseAdsAdapter;
struct IronSourceAdapterConfig;

/// The one door to advertising. A `reason` names the place that asks, for analytics. Screens offer rewarded videos
/// through `OfferRewardedVideo`.
class AdsManager : public SingletonMono<AdsManager>, public ISaveData {
public:
    struct SaveData {
        bool RemoveAds = false;
        int RewardAdsViewed = 0;
    };

    /// Whether a banner is shown now.
    static inline Event<bool> EventOnBannerAdsChanged;
    /// Whether an ad of that kind is ready.
    static inline Event<bool> EventOnInterstitialAdsChanged;
    static inline Event<bool> EventOnRewardAdsChanged;
    /// After each `PurchaseRemoveAds`, whether from the store or from a prize.
    static inline Event<> EventOnAdsRemoved;

    std::shared_ptr<const IronSourceAdapterConfig> _Config;
    BannerPosition _DefaultBannerPosition = BannerPosition::Bottom;

    Json GetData() const override;
    /// Also starts asking for ads.
    void SetData(const std::string& json) override;
    void CheckData(const std::string& json) const override;
    void RegisterSaveData() override;

    void Init();
    /// Rewarded videos are still shown to a player who has had the ads removed.
    virtual bool IsAdsRemoved() const { return mSaveData.RemoveAds; }
    void PurchaseRemoveAds();

    void SetBannerPosition(BannerPosition position);
    void ShowBanner();
    void HideBanner();

    bool IsInterstitialAvailabie() const;
    /// If this returns true, `callback` runs exactly once: when the ad closes, or fails to show.
    bool ShowInterstitial(Action callback, const std::string& reason);

    bool IsRewardAvailable() const;
    /// If a video is available, `callback` is told exactly once whether the reward was earned.
    void ShowRewardVideo(std::function<void(bool)> callback, const std::string& reason);
    int GetRewardAdsViewNumber() const { return mSaveData.RewardAdsViewed; }

protected:
    virtual std::shared_ptr<const IronSourceAdapterConfig> CurrentConfig() const { return _Config; }

private:
    void OnWake() override { Init(); }

    void UpdateRequestLoops();
    void OnRewardAdsViewed(bool result);

    Handle<BaseAdsAdapter> _Adapter;
    bool mInited = false;
    SaveData mSaveData;
};
BOOST_DESCRIBE_STRUCT(AdsManager, (), (_Config, _DefaultBannerPosition))
BOOST_DESCRIBE_STRUCT(AdsManager::SaveData, (), (RemoveAds, RewardAdsViewed))

}  // namespace Tessaro::Ads

using Tessaro::Ads::AdsManager;

#pragma once

#include "foundation/data/GameEnums.h"
#include "menus/store/IAPStoreItem.h"

/// A card that pays gold or diamonds for a rewarded video.
class IAPStoreAdsItem final : public StoreEntry {
public:
    static constexpr int AdsDiamondReward = 5;

    RewardType AdsRewardType = RewardType::ZENIE;
    /// Of gold. Diamonds always come as `AdsDiamondReward`.
    int AdsRewardAmount = 0;
    Handle<Label> ButtonText;
    /// Where analytics are told that the video was watched. The screen that holds the card sets it.
    std::string ParentLocation;

    void UpdateUI() const;

private:
    void OnWake() override;
    void OnEnable() override { UpdateUI(); }

    void ShowAds();
    void OnAdsClosed(bool earned) const;
};
BOOST_DESCRIBE_STRUCT(IAPStoreAdsItem, (StoreEntry), (AdsRewardType, AdsRewardAmount, ButtonText))

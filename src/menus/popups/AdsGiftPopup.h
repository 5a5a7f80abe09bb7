#pragma once

#include "foundation/data/GameData.h"
#include "foundation/framework/BaseUIMenu.h"

/// Three gifts for a rewarded video each, claimed in order and once in the life of a save.
class AdsGiftPopup final : public BaseUIMenu {
public:
    std::array<RewardData, GameData::MaxAdsGift> RewardConfig;
    // One of each for every gift.
    std::vector<Handle<Label>> RewardAmountText;
    std::vector<Handle<Image>> GoldIcon, DiamondIcon;
    std::vector<Handle<Button>> UseButton;
    std::vector<Handle<Label>> AdsText, StatusText;
    Handle<Button> BackButton;

    void Init(const MenuParams&) override { Refresh(); }
    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void ClaimGift();
    void OnAdsClosed(bool earned);
};
BOOST_DESCRIBE_STRUCT(AdsGiftPopup, (BaseUIMenu),
                      (RewardConfig, RewardAmountText, GoldIcon, DiamondIcon, UseButton, AdsText, StatusText,
                       BackButton))

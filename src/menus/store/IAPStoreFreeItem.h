#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"

/// A card that gives a little gold, or a few diamonds, and then counts down to the next time.
class IAPStoreFreeItem final : public BaseUIComp {
public:
    static constexpr int FreeZenieAmount = 20;
    static constexpr int FreeDiamondAmount = 5;
    /// In seconds.
    static constexpr int FreeZenieCooldownTime = 36000;
    static constexpr int FreeDiamondCooldownTime = 36000;

    RewardType FreeRewardType = RewardType::ZENIE;
    Handle<Label> ButtonText, RewardAmount;
    Handle<Button> PackButton;
    Handle<Image> ClockImage;

    /// Never, for anything but gold and diamonds.
    static bool IsReady(RewardType type);

    void UpdateUI() const;

private:
    void OnWake() override;
    void OnEnable() override { UpdateUI(); }
    void OnFrame() override;

    int Amount() const;
    void Claim();
};
BOOST_DESCRIBE_STRUCT(IAPStoreFreeItem, (), (FreeRewardType, ButtonText, RewardAmount, PackButton, ClockImage))

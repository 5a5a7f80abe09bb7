/*
 * Declares a popup that refreshes its texts at each enabling, since the first-time bonus may
 * differ by then, and that closes through HandleSafeChoice or OnAdsClosed.
 */
#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// Offers diamonds for a rewarded video.
class AdsDiamondPopup final : public BaseUIMenu {
public:
    Handle<Button> ButtonYes, ButtonNo;
    /// Both are optional.
    Handle<Label> RewardAmount, FirstTimeBonus_Amount;

    void HandleSafeChoice() override;

private:
    void OnWake() override;
    void OnEnable() override { UpdateUI(); }

    void UpdateUI();
    void ShowAds();
    void OnAdsClosed(bool earned);
};
BOOST_DESCRIBE_STRUCT(AdsDiamondPopup, (BaseUIMenu), (ButtonYes, ButtonNo, RewardAmount, FirstTimeBonus_Amount))

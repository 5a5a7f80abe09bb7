/*
 * Declares the popup that follows a tenfold spin; Init must run before a button is clicked, as it
 * sets the menu they act on.
 */
#pragma once

#include "foundation/framework/BaseUIMenu.h"

class CasinoMenu;
class CasinoRewardItem;

/// Shows what ten spins have granted, and offers ten more: `{Handle<CasinoMenu>, CasinoMenu::TenRewards}`.
class Casino10XSpinPopup final : public BaseUIMenu {
public:
    // Needs an entry for each of the ten rewards, or Init throws.
    std::vector<Handle<CasinoRewardItem>> RewardObject;
    Handle<Button> NoButton, YesDiamondButton, YesGoldButton;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { OnNo(); }

private:
    void OnWake() override;
    void OnNo();
    void SpinAgain(const Button& button);

    Handle<CasinoMenu> mParent;
};
BOOST_DESCRIBE_STRUCT(Casino10XSpinPopup, (BaseUIMenu), (RewardObject, NoButton, YesDiamondButton, YesGoldButton))

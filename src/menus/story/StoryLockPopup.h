#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// The wait for the next mission, which videos shorten and diamonds end: `{const StoryModeMission*, action}`. However
/// the wait ends, the popup closes and the action runs.
class StoryLockPopup final : public BaseUIMenu {
public:
    /// The seconds that one video takes off.
    static constexpr int AdsTimeReduce = 600;

    Handle<Label> WaitTimeText;
    Handle<Button> DiamondButton;
    Handle<Label> DiamondPriceText;
    Handle<Button> AdsButton;
    Handle<Label> AdsReduceTime;
    Handle<Button> BackButton;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { OnBack(); }

private:
    void OnWake() override;
    void OnFrame() override { Refresh(); }
    void Refresh();
    int DiamondPrice() const;
    void Reduce(double seconds);
    void OnAds();
    void OnBuy();
    void OnBack();

    Action mCallback;
    int mMaxDiamondCost = 0;
    int mMaxCooldown = 1;
};
BOOST_DESCRIBE_STRUCT(StoryLockPopup, (BaseUIMenu),
                      (WaitTimeText, DiamondButton, DiamondPriceText, AdsButton, AdsReduceTime, BackButton))

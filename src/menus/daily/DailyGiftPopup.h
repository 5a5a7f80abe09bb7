/*
 * Declares the gift calendar and its day cards. Init hands each card its gift, and both claim
 * buttons meet in one private method that differs only by its multiplier.
 */
#pragma once

#include "foundation/data/RewardData.h"
#include "foundation/framework/BaseUIMenu.h"

/// One day's card of the gift calendar. Its lists go by the type of reward.
class DailyGiftItem final : public BaseUIComp {
public:
    Handle<Image> Background;
    // ShowGift uses the same index in all three lists, but reads an amount label only for
    // currencies and a picture only for a fighter, so the other entries are not touched.
    std::vector<Handle<SceneObject>> RewardType;
    std::vector<Handle<Label>> RewardAmount;
    std::vector<Handle<Image>> RewardImage;
    Handle<Label> ClaimText;
    Handle<SceneObject> ClaimedFade;

    void ShowGift(const RewardData& gift, Color amountColor);
};
BOOST_DESCRIBE_STRUCT(DailyGiftItem, (), (Background, RewardType, RewardAmount, RewardImage, ClaimText, ClaimedFade))

/// The gift calendar. Every way out of it claims today's gift, which a video doubles.
class DailyGiftPopup final : public BaseUIMenu {
public:
    // In calendar order. There must be at least as many cards as the calendar has days, since Init
    // looks each one up by its day.
    std::vector<Handle<DailyGiftItem>> DailyGift;
    Handle<Button> ButtonClaim, ButtonClaimAds;
    // The Current colours go to today's card, the Normal ones to claimed and coming days alike.
    Color NormalClaimTextColor, CurrentClaimTextColor, NormalClaimAmountTextColor, CurrentClaimAmountTextColor;
    Sprite NormalBackgroundSprite, CurrentBackgroundSprite, ClaimedBackgroundSprite, SpecialBackgroundSprite;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { OnClaim(); }

private:
    void OnWake() override;
    void OnClaim();
    void OnClaimAds();
    // The multiplier is 1, or 2 after an earned video.
    void ClaimAndClose(int multiplier);
};
BOOST_DESCRIBE_STRUCT(DailyGiftPopup, (BaseUIMenu),
                      (DailyGift, ButtonClaim, ButtonClaimAds, NormalClaimTextColor, CurrentClaimTextColor,
                       NormalClaimAmountTextColor, CurrentClaimAmountTextColor, NormalBackgroundSprite,
                       CurrentBackgroundSprite, ClaimedBackgroundSprite, SpecialBackgroundSprite))

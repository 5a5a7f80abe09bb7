#pragma once

#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/BaseUIMenu.h"
#include "platform/Ui.h"

/// Pays for a versus win or a survival run, twice over for a video, and leaves the battle. A tournament's win goes
/// straight to the bracket.
class WinPopup final : public BaseUIMenu {
public:
    /// By `RewardType`, all in one container.
    std::array<Handle<Image>, ENUM_COUNT<RewardType>> AdsRewardImage;
    Handle<Button> ButtonAds, ButtonNormal, ButtonSkip;
    std::vector<Handle<Image>> RewardIcon;
    Handle<Label> NormalRewardText, AdsRewardText, ContentText;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override;

    /// The gold that the running survival battle has earned.
    static int GetZenieReward_Survival();
    /// In the next frame, asks for a rating after certain wins, and after the others runs `CheckFreeTryPromo`.
    static void SchedulePromotion();
    /// Offers a fighter whom the player has just had on trial.
    static void CheckFreeTryPromo();
    /// What a video makes of a reward's amount.
    static int Doubled(RewardType type, int amount);

private:
    void OnWake() override;
    /// False if there is nothing to choose.
    bool ShowReward();
    void Claim(int amount);
    void ShowAds();
    void ToMainMenu() { Leave(GlobalInfo::UIMenuChooseFighter); }
    void Leave(const char* menu);

    int mRewardAmount = 0;
    RewardType mRewardType = RewardType::ZENIE;
    bool mViewAdsReward = false;
    /// The reward has been claimed or passed up.
    bool mIsSettled = false;
};
BOOST_DESCRIBE_STRUCT(WinPopup, (BaseUIMenu),
                      (AdsRewardImage, ButtonAds, ButtonNormal, ButtonSkip, RewardIcon, NormalRewardText, AdsRewardText,
                       ContentText))

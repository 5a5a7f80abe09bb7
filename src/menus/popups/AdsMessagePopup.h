#pragma once

#include "foundation/data/GameEnums.h"
#include "menus/popups/MessagePopup.h"

/// Asks whether to watch an ad: `{title, text, noAction, yesAction}`. The caller may set the reward after the push.
class AdsMessagePopup final : public QuestionPopup {
public:
    /// By `RewardType`, all under one panel.
    std::vector<Handle<Image>> AdsRewardImage;

    /// Opens the popup with the offer of twice a reward for a video.
    static void OfferToDouble(RewardType type, int amount, const Action& onNo, const Action& onYes);

    void Init(const MenuParams& initParams) override;
    void SetReward(RewardType type, int amount);

private:
    void ShowRewardPanel(bool show);
};
BOOST_DESCRIBE_STRUCT(AdsMessagePopup, (QuestionPopup), (AdsRewardImage))

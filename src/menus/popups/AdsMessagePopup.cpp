/*
 * Adds a picture of the reward to a yes-or-no question. The push has to come first, because Init
 * hides the panel that SetReward then opens.
 */
#include "menus/popups/AdsMessagePopup.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"

REGISTER_COMPONENT(AdsMessagePopup)

void AdsMessagePopup::OfferToDouble(RewardType type, int amount, const Action& onNo, const Action& onYes) {
    const MenuParams question = {"ADS", "Watch Ads Video to x2 reward!", onNo, onYes};
    CanvasManager::Push(GlobalInfo::UIPopupAdsMessage, question).As<AdsMessagePopup>()->SetReward(type, amount);
}

void AdsMessagePopup::Init(const MenuParams& initParams) {
    Ask(initParams, YES_ACTION + 1, "AdsMessagePopup");
    ShowRewardPanel(false);
}

// For CHARACTER the amount is a fighter's id and picks the portrait; for the other types it is not
// used.
void AdsMessagePopup::SetReward(RewardType type, int amount) {
    for (int i = 0; i < std::ssize(AdsRewardImage); ++i) AdsRewardImage[i]->Object().SetActive(i == IndexOf(type));
    ShowRewardPanel(type != RewardType::CUSTOM);
    if (type == RewardType::CUSTOM) Log::Error("Not support");
    if (type == RewardType::CHARACTER) {
        AdsRewardImage.at(IndexOf(type))->Picture = ConfigDataManager::Fighter(amount).avatar_full;
    }
}

// Finds the panel as the parent of the first picture, so the list may not be empty.
void AdsMessagePopup::ShowRewardPanel(bool show) {
    AdsRewardImage.at(0)->Object().Parent()->SetActive(show);
}

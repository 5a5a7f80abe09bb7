/*
 * Gives gold or diamonds for a watched video: a click offers the video, and `OnAdsClosed` claims
 * the reward if it was earned.
 */
#include "menus/store/IAPStoreAdsItem.h"

#include "menus/MenuButtons.h"
#include "menus/home/MainMenu.h"
#include "services/ads/RewardedVideo.h"

REGISTER_COMPONENT(IAPStoreAdsItem)

void IAPStoreAdsItem::OnWake() {
    PackButton->Clicked.Subscribe(this, &IAPStoreAdsItem::ShowAds);
    // Diamonds replace the amount once at wake, so that the display and the claim can both read
    // `AdsRewardAmount` for either currency.
    if (AdsRewardType == RewardType::DIAMOND) AdsRewardAmount = AdsDiamondReward;
}

void IAPStoreAdsItem::UpdateUI() const {
    SetUsable(*PackButton, true);
    ButtonText->Text = "WATCH VIDEO";
    ShowAmount(AdsRewardAmount, AdsCurrencyReward::FirstTimeBonus(AdsRewardType, AdsRewardAmount));
}

void IAPStoreAdsItem::ShowAds() {
    OfferRewardedVideo(ParentLocation + "_" + EnumName(AdsRewardType), [this](bool earned) { OnAdsClosed(earned); });
}

void IAPStoreAdsItem::OnAdsClosed(bool earned) const {
    if (earned) {
        AdsCurrencyReward::Claim(AdsRewardType, AdsRewardAmount, ParentLocation);
        if (AdsRewardType == RewardType::DIAMOND) MainMenu::EndAdsDiamondOffer();
    }
    // Redrawn after the claim, because the first-time bonus is asked for again there.
    UpdateUI();
}

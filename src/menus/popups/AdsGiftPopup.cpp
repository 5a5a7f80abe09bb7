/*
 * Hands out a fixed row of gifts in order and keeps no progress of its own: the count of claimed
 * gifts in GameData is also the index of the next one. Refresh draws each row from that count, and
 * OnAdsClosed pays the gift it points to. A change in the reward ads or a closed video draws the
 * rows again.
 */
#include "menus/popups/AdsGiftPopup.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/GlobalInfo.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedVideo.h"

REGISTER_COMPONENT(AdsGiftPopup)

void AdsGiftPopup::OnWake() {
    for (int gift = 0; gift < GameData::MaxAdsGift; ++gift) {
        const bool isDiamond = RewardConfig.at(gift)._Type == RewardType::DIAMOND;
        DiamondIcon.at(gift)->Object().SetActive(isDiamond);
        GoldIcon.at(gift)->Object().SetActive(!isDiamond);
        UseButton.at(gift)->Clicked.Subscribe(this, &AdsGiftPopup::ClaimGift);
    }
    BackButton->Clicked.Subscribe(this, &AdsGiftPopup::Pop);
}

void AdsGiftPopup::OnEnable() {
    AdsManager::EventOnRewardAdsChanged.Subscribe(this, &AdsGiftPopup::Refresh);
}

void AdsGiftPopup::OnDisable() {
    AdsManager::EventOnRewardAdsChanged.Unsubscribe(this);
}

void AdsGiftPopup::Pop() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    BaseUIMenu::Pop();
}

void AdsGiftPopup::Refresh() {
    const int claimed = GameData::I().GetAdsGiftClaimed();
    for (int gift = 0; gift < GameData::MaxAdsGift; ++gift) {
        // With one gift claimed, gift 0 reads CLAIMED, gift 1 offers CLAIM and gift 2 reads LOCK.
        // Once the count reaches MaxAdsGift, no button can be pressed.
        const bool isNext = gift == claimed;
        RewardAmountText.at(gift)->Text = fmt::format("+{}", RewardConfig.at(gift).CurrentAmount());
        UseButton.at(gift)->Interactable = isNext;
        UseButton.at(gift)->Object().Get<Image>()->Finish = isNext ? Material::Normal : GlobalInfo::I().GreyMaterial;
        AdsText.at(gift)->Text = "CLAIM";
        AdsText.at(gift)->Object().SetActive(isNext);
        StatusText.at(gift)->Text = gift < claimed ? "CLAIMED" : "LOCK";
        StatusText.at(gift)->Object().SetActive(!isNext);
    }
}

void AdsGiftPopup::ClaimGift() {
    OfferRewardedVideo(UIIdentifier, [this](bool earned) { OnAdsClosed(earned); });
}

void AdsGiftPopup::OnAdsClosed(bool earned) {
    GameData& data = GameData::I();
    if (earned && data.CanClaimAdsGift()) {
        // The count still points to the gift being paid here, so the lookup must come before
        // ClaimOneAdsGift.
        const RewardData& gift = RewardConfig.at(data.GetAdsGiftClaimed());
        data.ClaimReward(gift._Type, gift.CurrentAmount(), UIIdentifier);
        data.ClaimOneAdsGift();
    }
    Refresh();
}

/*
 * Runs one offer from question to payout: Yes asks for a video, and its result comes back to
 * OnAdsClosed. The amount shown and the amount claimed come from one constant, so they cannot
 * drift apart.
 */
#include "menus/popups/AdsDiamondPopup.h"

#include "foundation/audio/AudioManager.h"
#include "menus/home/MainMenu.h"
#include "services/ads/RewardedVideo.h"

namespace {

constexpr int DIAMONDS = 5;

}  // namespace

REGISTER_COMPONENT(AdsDiamondPopup)

void AdsDiamondPopup::OnWake() {
    ButtonYes->Clicked.Subscribe(this, &AdsDiamondPopup::ShowAds);
    ButtonNo->Clicked.Subscribe(this, &AdsDiamondPopup::HandleSafeChoice);
}

void AdsDiamondPopup::HandleSafeChoice() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    Pop();
}

void AdsDiamondPopup::UpdateUI() {
    if (RewardAmount) RewardAmount->Text = fmt::format("x{}", DIAMONDS);
    if (!FirstTimeBonus_Amount) return;
    const int bonus = AdsCurrencyReward::FirstTimeBonus(RewardType::DIAMOND, DIAMONDS);
    FirstTimeBonus_Amount->Text = fmt::format("First Time Bonus +{}", bonus);
    FirstTimeBonus_Amount->Object().SetActive(bonus > 0);
}

void AdsDiamondPopup::ShowAds() {
    OfferRewardedVideo(UIIdentifier, [this](bool earned) { OnAdsClosed(earned); });
}

// Ends the offer for the run and closes the popup even when earned is false; only the claim
// depends on it.
void AdsDiamondPopup::OnAdsClosed(bool earned) {
    if (earned) AdsCurrencyReward::Claim(RewardType::DIAMOND, DIAMONDS, UIIdentifier);
    MainMenu::EndAdsDiamondOffer();
    Pop();
}

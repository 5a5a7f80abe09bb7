/*
 * Runs two offers of fighters. `BuyFighterPopup` shows one price in `Init`, pays through
 * `FighterSale` in `OnAccept`, and closes in `OnPaid` once the fighter is unlocked; until then it
 * stays open for another try. `SuggestCharacterPopup` only hands records to its cards, which do
 * the selling themselves.
 */
#include "menus/shop/FighterPopups.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/shop/FighterSale.h"
#include "menus/shop/ShopCharacterItem.h"

REGISTER_COMPONENT(BuyFighterPopup)
REGISTER_COMPONENT(SuggestCharacterPopup)

void BuyFighterPopup::OnWake() {
    ButtonNo->Clicked.Subscribe(this, &BuyFighterPopup::HandleSafeChoice);
    ButtonYes->Clicked.Subscribe(this, &BuyFighterPopup::OnAccept);
    AdsButtonYes->Clicked.Subscribe(this, &BuyFighterPopup::OnAccept);
}

void BuyFighterPopup::Init(const MenuParams& initParams) {
    mNoCallback = initParams.ActionAt(1);
    // Cleared before the check, so that after bad parameters `OnAccept` merely closes the popup
    // instead of selling the fighter of an earlier visit.
    mConfig = nullptr;
    if (!initParams.Require(1, "BuyFighterPopup")) return;

    mConfig = &ConfigDataManager::Fighter(initParams.Get<int>(0));
    CharacterAvatar->Picture = mConfig->avatar_full;
    ContentText->Text = fmt::format("Do you want to unlock {}?", mConfig->name);
    // Both yes buttons lead to `OnAccept`, which chooses by the price type again, so only the
    // fitting one is shown.
    const bool takesAds = mConfig->price_type == CurrencyType::ADS;
    ButtonYes->Object().SetActive(!takesAds);
    AdsButtonYes->Object().SetActive(takesAds);
    if (takesAds) {
        AdsPriceText->Text = FighterSale::PriceLabel(*mConfig);
    } else {
        CurrencyImage->Picture = GlobalInfo::I().RewardIcon.at(IndexOf(mConfig->price_type));
        PriceText->Text = fmt::format("x{}", mConfig->unlock_price);
    }
}

// This is the only path that runs the action. Accepting goes through `Pop` alone, and the action
// then stays unused until `Init` replaces it.
void BuyFighterPopup::HandleSafeChoice() {
    Pop();
    if (const Action callback = std::exchange(mNoCallback, nullptr)) callback();
}

void BuyFighterPopup::OnAccept() {
    // A purchase made over this popup, or a gift, may have brought the fighter in the meantime.
    if (!mConfig || FighterSale::IsOwned(*mConfig)) {
        Pop();
    } else if (mConfig->price_type == CurrencyType::ADS) {
        // The callback is skipped when the video was not earned, so the popup and its label then
        // stay as they were.
        FighterSale::WatchAd(mConfig->id, UIIdentifier, UIIdentifier, [this](bool unlocked) { OnPaid(unlocked); });
    } else {
        OnPaid(FighterSale::BuyWithCurrency(*mConfig, UIIdentifier));
    }
}

void BuyFighterPopup::OnPaid(bool unlocked) {
    // Written before the early return, because a video can count without being the last: after the
    // first of four the label reads "1/4 Ads" and the popup remains open.
    AdsPriceText->Text = FighterSale::PriceLabel(*mConfig);
    if (!unlocked) return;
    Pop();
    FighterSale::Celebrate(mConfig->id);
}

void SuggestCharacterPopup::Init(const MenuParams& initParams) {
    if (initParams.Count() == 0) return;
    for (int i = 0; i < std::ssize(PromoItem); ++i) {
        // Cards beyond the list are hidden, and records beyond the cards are ignored: with three
        // cards and two records, the third card is switched off.
        if (i < initParams.Count()) PromoItem[i]->SetData(*initParams.Get<const ConfigFighterRecord*>(i), this);
        PromoItem[i]->Object().SetActive(i < initParams.Count());
    }
}

void SuggestCharacterPopup::Pop() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    BaseUIMenu::Pop();
}

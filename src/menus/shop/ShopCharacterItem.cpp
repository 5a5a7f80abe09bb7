/*
 * Shows one fighter with stats, price and state, and starts the kind of purchase that the price
 * type calls for. `SetData` binds the record, and from then on `Refresh` redraws the card from
 * live data, after an unlock, a casino spin, a purchase or being enabled. The buttons and price
 * labels are both indexed by price type, so their order in the scene must follow `CurrencyType`.
 */
#include "menus/shop/ShopCharacterItem.h"

#include "foundation/data/GameData.h"
#include "foundation/widgets/Portrait.h"
#include "menus/MenuButtons.h"
#include "menus/shop/FighterSale.h"
#include "services/iap/GameIAP.h"

namespace {

constexpr float PORTRAIT_SCALE = 1.1f;
constexpr auto AD_LOCATION = "Shop_Heroes";

}  // namespace

REGISTER_COMPONENT(ShopCharacterItem)

std::string ShopCharacterItem::GetSinglePackName(int tier) {
    // Any tier other than 2 and 3 gets the first pack.
    if (tier == 3) return GameIAP::SingleFighterPack3;
    return tier == 2 ? GameIAP::SingleFighterPack2 : GameIAP::SingleFighterPack;
}

void ShopCharacterItem::OnWake() {
    for (const Handle<Button>& button : BuyButton) {
        button->Clicked.Subscribe(this, &ShopCharacterItem::OnClicked);
        // Hidden until `Refresh` has a record by which to choose a button.
        button->Object().SetActive(false);
    }
}

void ShopCharacterItem::OnEnable() {
    // The casino and the store both open over the card, and either can hand its fighter out.
    GameData::EventOnCharacterUnlocked.Subscribe(this, &ShopCharacterItem::Refresh);
    GameData::EventOnCasinoSpineUpdated.Subscribe(this, &ShopCharacterItem::Refresh);
    // Makes up for events that were missed while the card was disabled.
    Refresh();
}

void ShopCharacterItem::OnDisable() {
    GameData::EventOnCharacterUnlocked.Unsubscribe(this);
    GameData::EventOnCasinoSpineUpdated.Unsubscribe(this);
}

void ShopCharacterItem::SetData(const ConfigFighterRecord& record, Handle<BaseUIMenu> parentMenu) {
    // Only the address is kept, so the record must outlive its use by the card.
    mConfig = &record;
    mParentMenu = parentMenu;
    CharacterName->Text = record.name;
    PlacePortrait(*CharacterImage, record.avatar_full, PORTRAIT_SCALE);
    ShowStats(record);
    Refresh();
}

void ShopCharacterItem::Refresh() {
    // `OnEnable` can come before `SetData`, when there is nothing to draw yet.
    if (!mConfig) return;
    UpdateUnlocked();
    UpdateProgress();
}

void ShopCharacterItem::UpdateUnlocked() const {
    const bool isOwned = FighterSale::IsOwned(*mConfig);
    UnlockedObject->SetActive(isOwned);
    // At most one button is active: the one at the index of the price type, and none once the
    // fighter is owned.
    for (int type = 0; type < std::ssize(BuyButton); ++type)
        BuyButton[type]->Object().SetActive(!isOwned && type == IndexOf(mConfig->price_type));
}

void ShopCharacterItem::UpdateProgress() {
    if (FighterSale::IsWithheld(*mConfig)) {
        Object().SetActive(false);
    } else if (!FighterSale::IsOwned(*mConfig)) {
        // Once the fighter is owned the price is left as it was, since its button is hidden by
        // then.
        PriceText.at(IndexOf(mConfig->price_type))->Text = FighterSale::PriceLabel(*mConfig);
    }
}

void ShopCharacterItem::OnClicked() {
    if (FighterSale::IsOwned(*mConfig)) return;
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    // Copied, because the card may be given another fighter while a video or a purchase is under
    // way, and the celebration must be for the one that was paid for.
    const int id = mConfig->id;
    const std::string& location = mParentMenu->UIIdentifier;
    // The open-ended tail of parameters lets one lambda serve both the ad callback, which passes
    // only a flag, and the store's, which adds a text.
    const auto onResult = [this, id](bool unlocked, const auto&...) {
        if (unlocked) FighterSale::Celebrate(id);
        // Runs without an unlock too, since a counted video changes the progress on the label.
        Refresh();
    };
    switch (mConfig->price_type) {
        case CurrencyType::ZENIE:
        case CurrencyType::DIAMOND: onResult(FighterSale::BuyWithCurrency(*mConfig, location)); break;
        case CurrencyType::ADS: FighterSale::WatchAd(id, AD_LOCATION, location, onResult); break;
        case CurrencyType::REAL_MONEY: FighterSale::BuyWithMoney(*mConfig, location, onResult); break;
        case CurrencyType::CASINO: FighterSale::OpenCasino(); break;
        case CurrencyType::WIN: break;
    }
}

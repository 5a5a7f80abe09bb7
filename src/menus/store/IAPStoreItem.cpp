/*
 * Fills a store card from the catalogue entry of its `PackName` and starts the purchase on a
 * click. `UpdateUI` redraws the whole card, while `SetPackName` refreshes only the price. The
 * first-purchase pack is a special case: it shows no price and opens a popup instead of buying.
 */
#include "menus/store/IAPStoreItem.h"

#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/MenuButtons.h"
#include "menus/store/PackTexts.h"
#include "services/iap/GameIAP.h"

REGISTER_COMPONENT(IAPStoreItem)

void StoreEntry::ShowAmount(int amount, int bonus) const {
    if (RewardAmount) RewardAmount->Text = fmt::format("x{}", amount);
    // A card with the bonus text must also have the bonus amount, which is used unchecked below.
    if (!FirstTimeBonus_Text) return;
    FirstTimeBonus_Text->SetActive(bonus > 0);
    FirstTimeBonus_Amount->Object().SetActive(bonus > 0);
    FirstTimeBonus_Amount->Text = fmt::format("+{}", bonus);
}

void IAPStoreItem::OnWake() {
    OnClick(*PackButton, this, MenuSoundIndex::CLICK, [this] { BuyPack(); });
}

void IAPStoreItem::SetPackName(std::string packName, Handle<BaseUIMenu> parent) {
    PackName = std::move(packName);
    mParentMenu = parent;
    UpdatePrice();
}

void IAPStoreItem::UpdateUI() {
    const PackageInfo& pack = PackOf(PackName);
    PackIcon->Picture = pack.Icon;
    PackUIText->Text = pack.Title;
    if (DescriptionText) DescriptionText->Text = pack.Description;
    UpdatePrice();

    const int amount = pack.Rewards.at(0).Amount;
    // Only the part on top: with a multiplier of 1.5, an amount of 100 gives a bonus of 50. It is
    // shown until the pack has been bought once.
    const int bonus = RoundToInt(static_cast<float>(amount) * (GlobalInfo::IAPBonusMultiplier - 1));
    ShowAmount(amount, GameData::I().GetPurchaseTime(PackName) == 0 ? bonus : 0);
    if (PromoPercentText) UpdateDiscount();
}

void IAPStoreItem::UpdatePrice() {
    if (PackName == GameIAP::FirstPurchasePack) {
        PackPrice->Text = "GO";
        // The card hides itself once the bonus is gone; nothing here shows it again.
        if (!GameIAP::I().FirstPurchaseBonus()) Object().SetActive(false);
        return;
    }
    ShowPriceOrOwned(*PackButton, *PackPrice, PackName);
}

// Runs only for cards with `PromoPercentText`, which must then have `FakePromoPriceText` too.
void IAPStoreItem::UpdateDiscount() const {
    // What is owned is sold no more, at any price.
    const bool isForSale = !GameIAP::I().IsPackOwned(PackName);
    PromoPercentText->Object().Parent()->SetActive(isForSale && GameIAP::GetPackPercentOff(PackName) > 0);
    PromoPercentText->Text = DiscountText(PackName);
    FakePromoPriceText->Object().Parent()->SetActive(isForSale && GameIAP::I().GetFakePrice(PackName) > 0);
    FakePromoPriceText->Text = FakePriceText(PackName);
}

void IAPStoreItem::BuyPack() const {
    if (PackName == GameIAP::FirstPurchasePack) {
        CanvasManager::Push(GlobalInfo::UIPopupFirstPurchase);
    } else {
        // `mParentMenu` must be set by now, through `SetParentMenu` or `SetPackName`.
        GameIAP::I().PurchaseItem(PackName, nullptr, mParentMenu->UIIdentifier);
    }
}

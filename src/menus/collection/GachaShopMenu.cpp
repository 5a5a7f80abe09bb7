/*
 * Runs the chest cards of the shop and its way back home. A card wires its buttons once on waking
 * and then redraws itself every frame from GameData and AdsManager, so it needs no event to follow
 * the free count, the clock or a video becoming ready.
 */
#include "menus/collection/GachaShopMenu.h"

#include "foundation/data/GameData.h"
#include "menus/MenuButtons.h"
#include "services/ads/AdsManager.h"

REGISTER_COMPONENT(GachaChestItem)
REGISTER_COMPONENT(GachaShopMenu)
REGISTER_COMPONENT(GachaShopMenu_Chest)
REGISTER_COMPONENT(GachaShopMenu_Daily)

void GachaChestItem::OnWake() {
    // The rarity is an index into ChestPrices, so a card with an invalid one turns itself off
    // before any button is wired.
    if (ValidOr(ChestRarity, CharacterRarity::Common) != ChestRarity) {
        Log::Error("Unknow rarity");
        return SetEnabled(false);
    }
    constexpr int BULK = 10;
    OfferChests(*BuyButton_1x, *PriceText_1x, 1);
    OfferChests(*BuyButton_10x, *PriceText_10x, BULK);
    FreeButton->Clicked.Subscribe(this, [this] {
        GameData::I().UseFreeChest(ChestRarity);
        Refresh();
    });
    AdsButton->Clicked.Subscribe(this, [] { Log::Info("A video opens no chest"); });
}

void GachaChestItem::OfferChests(Button& button, Label& priceText, int count) {
    // Ten chests at 20 diamonds cost 200. The handler keeps this price by value, and a balance
    // below it makes the press do nothing.
    const int price = count * ChestPrices.at(IndexOf(ChestRarity));
    priceText.Text = std::to_string(price);
    button.Clicked.Subscribe(this, [price] {
        if (GameData::I().GetHardCurrency() >= price) GameData::I().UseHardCurrency(price);
    });
}

void GachaChestItem::Refresh() {
    const int freeCount = GameData::I().GetFreeChestAmount(ChestRarity);
    const bool isCommon = ChestRarity == CharacterRarity::Common;
    // Only the common chest waits for the clock and offers a video; the others show their buy
    // buttons once no free one is left.
    const bool isWaiting = isCommon && freeCount <= 0;
    FreeButton->Object().SetActive(freeCount > 0);
    AdsButton->Object().SetActive(isWaiting);
    SetUsable(*AdsButton, AdsManager::I().IsRewardAvailable());
    BuyObject->SetActive(!isCommon && freeCount <= 0);
    FreeRemainText->Text =
        isWaiting
            ? fmt::format("Next free {}", Utility::TimeFormat(Utility::SecondsUntil(GameData::I().NextChestTime())))
            : fmt::format("x{} remain", freeCount);
}

void GachaShopMenu::OnWake() {
    LeadHome(*BackButton, *this);
}

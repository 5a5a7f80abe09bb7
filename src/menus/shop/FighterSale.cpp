/*
 * Holds the rules by which a fighter is priced, labelled and paid for, shared by the cards and the
 * popups. `price_type` picks the path, and `unlock_price` changes its meaning with it: an amount
 * of currency, a number of videos, wins or spins, or a product tier for real money. Ownership is
 * kept in `GameData` and asked for anew each time.
 */
#include "menus/shop/FighterSale.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/shop/ShopCharacterItem.h"
#include "menus/store/PackTexts.h"
#include "services/ads/RewardedVideo.h"
#include "services/iap/GameIAP.h"
#include "services/remoteconfig/GameRemoteConfig.h"

namespace FighterSale {

bool IsOwned(const ConfigFighterRecord& fighter) {
    return GameData::I().IsUnlockedFighter(fighter.id);
}

// A fighter already owned stays visible whatever the remote config says, and so does one with any
// other price type.
bool IsWithheld(const ConfigFighterRecord& fighter) {
    return fighter.price_type == CurrencyType::CASINO && !GameRemoteConfig::I().CasinoSpecialReward &&
           !IsOwned(fighter);
}

std::string PriceLabel(const ConfigFighterRecord& fighter) {
    const int price = fighter.unlock_price;
    switch (fighter.price_type) {
        case CurrencyType::ZENIE:
        case CurrencyType::DIAMOND: return fmt::format("x{}", price);
        case CurrencyType::ADS: return fmt::format("{}/{} Ads", GameData::I().GetAdsUnlockProgress(fighter.id), price);
        case CurrencyType::WIN: return fmt::format("0/{} Wins", price);
        case CurrencyType::REAL_MONEY: return PackOf(ShopCharacterItem::GetSinglePackName(price)).DisplayPrice;
        case CurrencyType::CASINO: return fmt::format("{}/{} Spins", GameData::I().CasinoSpinTime(), price);
    }
    // Reached only by a value outside the cases above, which gets an empty label.
    Log::Error("Unhandle price type");
    return {};
}

bool BuyWithCurrency(const ConfigFighterRecord& fighter, const std::string& location) {
    GameData& data = GameData::I();
    // Any type other than DIAMOND is charged in gold here, so the caller must not pass a fighter
    // who is priced in something else.
    const bool inDiamonds = fighter.price_type == CurrencyType::DIAMOND;
    // The charge comes first and its result decides: a refused one returns before the fighter is
    // unlocked.
    if (!(inDiamonds ? data.UseHardCurrency(fighter.unlock_price) : data.UseSoftCurrency(fighter.unlock_price)))
        return false;
    data.UnlockFighter(fighter.id, inDiamonds ? FighterUnlockReason::DIAMOND : FighterUnlockReason::ZENIE, location);
    return true;
}

void WatchAd(int id, const std::string& adLocation, const std::string& unlockLocation,
             std::function<void(bool)> onCounted) {
    // The id and the unlock location are captured by value, because the result can arrive after
    // this call has returned and its arguments are gone.
    OfferRewardedVideo(adLocation, [id, unlockLocation, onCounted = std::move(onCounted)](bool earned) {
        if (earned) onCounted(GameData::I().AddAdsUnlockProgress(id, unlockLocation));
    });
}

void BuyWithMoney(const ConfigFighterRecord& fighter, const std::string& location,
                  std::function<void(bool, const std::string&)> onResult) {
    // Set before the purchase starts, because the product's name stands for a price tier and does
    // not tell which fighter was chosen.
    GameData::I().SetLastBuySingleFighter(fighter.id);
    GameIAP::I().PurchaseItem(ShopCharacterItem::GetSinglePackName(fighter.unlock_price), std::move(onResult),
                              location);
}

void OpenCasino() {
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    CanvasManager::Push(GlobalInfo::UIMenuCasino);
}

void Celebrate(int id) {
    // The id travels in the place of the amount, which the popup reads as a fighter when the type
    // is CHARACTER.
    CanvasManager::Push(GlobalInfo::UIPopupReward, {RewardType::CHARACTER, id, nullptr});
}

}  // namespace FighterSale

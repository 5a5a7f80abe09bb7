#pragma once

#include <functional>

#include "foundation/data/ConfigFighter.h"

/// The ways to unlock a fighter, for every screen that offers one. A `location` is for analytics.
namespace FighterSale {

bool IsOwned(const ConfigFighterRecord& fighter);
/// A locked prize of the casino is not shown while the casino gives no fighters.
bool IsWithheld(const ConfigFighterRecord& fighter);
/// What the buy button says: "x900", "1/4 Ads", or the store's price of the one fighter.
std::string PriceLabel(const ConfigFighterRecord& fighter);

/// Takes the price in diamonds or in gold and unlocks the fighter. With too little, the store opens instead.
bool BuyWithCurrency(const ConfigFighterRecord& fighter, const std::string& location);
/// Offers a video towards the fighter. `onCounted` runs only if it was watched, and is told whether that was the last.
void WatchAd(int id, const std::string& adLocation, const std::string& unlockLocation,
             std::function<void(bool unlocked)> onCounted);
/// `onResult` may be empty.
void BuyWithMoney(const ConfigFighterRecord& fighter, const std::string& location,
                  std::function<void(bool bought, const std::string& text)> onResult);
void OpenCasino();

/// Opens the reward popup for a fighter who has just been unlocked.
void Celebrate(int id);

}  // namespace FighterSale

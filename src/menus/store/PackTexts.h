#pragma once

#include "services/iap/IAPPackages.h"

class Button;
class Label;

/// The pack with the store's price. An id that is not in the catalogue throws.
const PackageInfo& PackOf(const std::string& id);
/// Such as "-50%".
std::string DiscountText(const std::string& id);
/// The price that a discounted pack shows crossed out, such as "9.98 USD".
std::string FakePriceText(const std::string& id);
/// Puts the pack's price on the button that buys it; or, once the pack is owned, "OWNED" on a button that is greyed and
/// sells nothing.
void ShowPriceOrOwned(Button& buy, Label& price, const std::string& id);

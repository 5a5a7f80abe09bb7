/*
 * Sets price, currency and display text together: 4.99 and "USD" show as "4.99 USD".
 */
#include "services/iap/IAPPackages.h"

#include <fmt/format.h>

namespace Tessaro::IAP {

void PackageInfo::SetPrice(double price, std::string currency) {
    Price = price;
    Currency = std::move(currency);
    DisplayPrice = fmt::format("{0} {1}", Price, Currency);
}

}  // namespace Tessaro::IAP

/*
 * Offers the current packages to the platform's store, relays its outcomes as events and later
 * takes over its prices.
 */
#include "services/iap/IAPWrappers.h"

#include "foundation/framework/MainThreadDispatcher.h"
#include "platform/Sdk.h"
#include "services/iap/IAPManager.h"

namespace Tessaro::IAP {
namespace {

constexpr float READY_CHECK_SECONDS = 1;

}  // namespace

void StorePackageWrapper::Init(IAPManager& manager) {
    // Set before the routine starts, because the routine updates prices through it.
    mManager = &manager;
    Sdk::ProductGroup group{.Id = "default", .Name = "default"};
    for (const auto& [id, pack] : manager.CurrentPackages()) {
        group.Products.push_back({id, pack.Title, pack.Description, pack.Icon, pack.Price, pack.Currency});
    }
    StartRoutine(CRWaitForProductUpdate());
    Sdk::Get().Purchases.Initialise(std::move(group),
                                    {MainThreadDispatcher::Relay(this, &IAPBaseWrapper::PurchaseSucceeded),
                                     MainThreadDispatcher::Relay(this, &IAPBaseWrapper::PurchaseFailed)});
}

void StorePackageWrapper::PurchaseItem(const std::string& id) {
    Sdk::Get().Purchases.Buy(id);
}

Routine StorePackageWrapper::CRWaitForProductUpdate() {
    while (!Sdk::Get().Purchases.IsReady()) co_await WaitForSeconds(READY_CHECK_SECONDS);
    // Until the store is ready the catalogue's prices stand. UpdatePrice ignores products that the
    // catalogue lacks.
    for (const Sdk::Product& product : Sdk::Get().Purchases.Products()) {
        mManager->UpdatePrice(product.Id, product.Price, product.Currency);
    }
    // Raised once, after the last price, so that listeners do not see a half-updated list.
    EventOnIAPPackRefreshed.Raise();
}

}  // namespace Tessaro::IAP

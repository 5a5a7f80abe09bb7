#pragma once

#include "platform/Scene.h"
#include "platform/sdk/Store.h"

namespace Tessaro::IAP {

class IAPManager;

/// Stands between the purchase manager and one billing system. Its events are raised on the main thread.
class IAPBaseWrapper : public Behaviour {
public:
    static inline Event<> EventOnIAPPackRefreshed;
    static inline Event<const Sdk::Purchase&> EventOnPurchaseSucceeded;
    static inline Event<const std::string&> EventOnPurchaseFailed;

    virtual void Init(IAPManager& /*manager*/) {}
    virtual void PurchaseItem(const std::string& /*id*/) { PurchaseFailed("This store sells nothing"); }

    void PurchaseSucceeded(const Sdk::Purchase& purchase) { EventOnPurchaseSucceeded.Raise(purchase); }
    void PurchaseFailed(const std::string& message) { EventOnPurchaseFailed.Raise(message); }
};

/// Sells through the store service, and takes the prices from it.
class StorePackageWrapper final : public IAPBaseWrapper {
public:
    void Init(IAPManager& manager) override;
    void PurchaseItem(const std::string& id) override;

private:
    Routine CRWaitForProductUpdate();

    Handle<IAPManager> mManager;
};

class SecondStoreWrapper final : public IAPBaseWrapper {};

}  // namespace Tessaro::IAP

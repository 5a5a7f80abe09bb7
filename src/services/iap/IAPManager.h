#pragma once

#include "foundation/framework/Singleton.h"
#include "services/iap/IAPPackages.h"

namespace Sdk {
struct Purchase;
}

namespace Tessaro::IAP {

class IAPBaseWrapper;

enum class eBillingSystem { Invalid = -1, StorePackage, SecondStore };
BOOST_DESCRIBE_ENUM(eBillingSystem, Invalid, StorePackage, SecondStore)

/// Keeps the catalogue, and turns a success of the store into the grant of a pack, a save and the caller's callback.
class IAPManager : public ManualSingletonMono<IAPManager> {
public:
    /// The text is the product id, or the store's message after a failure.
    using CallbackDelegate = std::function<void(bool success, const std::string& text)>;
    /// By product id, in catalogue order. `Find` gives a pointer that can be kept.
    using Packages = OrderedMap<std::string, PackageInfo>;

    /// The prices or the owned packs have changed.
    static inline Event<> EventOnIAPPackRefreshed;

    std::shared_ptr<const IAPPackages> _PackageConfig;
    eBillingSystem BillingSystemType = eBillingSystem::StorePackage;

    /// With the store's prices.
    const Packages& CurrentPackages() const { return mCurrentPackages; }
    /// With the catalogue's prices, or the remote configuration's.
    Packages& DefaultPackages() { return mDefaultPackages; }
    /// The current package, else the default one, else null.
    const PackageInfo* FindPackage(const std::string& id) const;
    void UpdatePrice(const std::string& id, double price, const std::string& currency);

    /// `callback` may be empty. It is told the outcome once, unless another purchase is started before that.
    virtual void PurchaseItem(const std::string& id, CallbackDelegate callback, const std::string& location);

protected:
    void OnWake() override;

    virtual const IAPPackages& PackageConfig() const { return *_PackageConfig; }
    virtual void OnIAPPackRefreshed() { EventOnIAPPackRefreshed.Raise(); }
    /// A purchase without a receipt is a gift of the game's own, which analytics do not hear of.
    virtual void OnPurchaseSucceededEvent(const Sdk::Purchase& purchase);
    virtual void TrackPurchase(const std::string& id, const std::string& location);
    virtual void HandleReward(const std::string& name, int amount);

    std::string mPurchaseLocation;

private:
    void OnStart() override;

    void OnPurchaseSucceededEvent_AppUIThread(const Sdk::Purchase& purchase);
    void OnPurchaseFailedEvent(const std::string& message);
    void Report(bool success, const std::string& text);

    Handle<IAPBaseWrapper> mBillingSystem;
    CallbackDelegate mCallback;
    Packages mDefaultPackages, mCurrentPackages;
};
BOOST_DESCRIBE_STRUCT(IAPManager, (), (_PackageConfig, BillingSystemType))

}  // namespace Tessaro::IAP

using Tessaro::IAP::IAPManager;

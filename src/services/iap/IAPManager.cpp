/*
 * Runs a purchase from the request to the grant. PurchaseItem keeps the callback and the location
 * and asks the billing wrapper, whose outcome comes back through static events. Both outcomes wait
 * for the next frame; a success then grants the rewards, saves, reports, tracks and refreshes, in
 * that order. Subclasses supply the catalogue and the meaning of each reward.
 */
#include "services/iap/IAPManager.h"

#include "foundation/framework/MainThreadDispatcher.h"
#include "foundation/framework/SaveGameManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/iap/IAPWrappers.h"

namespace Tessaro::IAP {
namespace {

// `work` is taken by value so that it lives in the coroutine's own frame; a reference could dangle
// once the routine is suspended.
Routine CRNextFrame(Action work) {
    co_await NextFrame();
    work();
}

}  // namespace

void IAPManager::OnWake() {
    switch (BillingSystemType) {
        case eBillingSystem::StorePackage: mBillingSystem = Object().Add<StorePackageWrapper>(); break;
        case eBillingSystem::SecondStore: mBillingSystem = Object().Add<SecondStoreWrapper>(); break;
        default: Log::Error("IAPManager invalid iap system ");
    }
    // Each pack is copied because the catalogue is const. SetPrice is given the pack's own values
    // just to build DisplayPrice.
    for (PackageInfo pack : PackageConfig().Data) {
        pack.SetPrice(pack.Price, pack.Currency);
        mDefaultPackages[pack.Identifier] = pack;
        mCurrentPackages[pack.Identifier] = pack;
    }
    ManualSingletonMono::OnWake();
}

void IAPManager::OnStart() {
    MainThreadDispatcher::I();
    IAPBaseWrapper::EventOnPurchaseSucceeded.Subscribe(this, &IAPManager::OnPurchaseSucceededEvent_AppUIThread);
    IAPBaseWrapper::EventOnPurchaseFailed.Subscribe(this, &IAPManager::OnPurchaseFailedEvent);
    IAPBaseWrapper::EventOnIAPPackRefreshed.Subscribe(this, &IAPManager::OnIAPPackRefreshed);
    // Comes after the subscriptions, so that nothing the wrapper raises from Init on is missed.
    // The wrapper is null if the billing type was invalid.
    if (mBillingSystem) mBillingSystem->Init(*this);
}

const PackageInfo* IAPManager::FindPackage(const std::string& id) const {
    const PackageInfo* current = mCurrentPackages.Find(id);
    return current ? current : mDefaultPackages.Find(id);
}

void IAPManager::UpdatePrice(const std::string& id, double price, const std::string& currency) {
    // Only the current list changes; the default one keeps its price. The check matters because
    // the index operator would add an entry for an unknown id.
    if (mCurrentPackages.Find(id)) mCurrentPackages[id].SetPrice(price, currency);
}

void IAPManager::PurchaseItem(const std::string& id, CallbackDelegate callback, const std::string& location) {
    // Stored before the store is asked, since a wrapper may raise its failure from within the
    // call.
    mCallback = std::move(callback);
    mPurchaseLocation = location;
    if (mBillingSystem) {
        mBillingSystem->PurchaseItem(id);
    } else {
        OnPurchaseFailedEvent("There is no store");
    }
}

void IAPManager::OnPurchaseSucceededEvent_AppUIThread(const Sdk::Purchase& purchase) {
    // The purchase is captured by copy, as the reference need not outlive the event.
    StartRoutine(CRNextFrame([this, purchase] { OnPurchaseSucceededEvent(purchase); }));
}

void IAPManager::OnPurchaseFailedEvent(const std::string& message) {
    Log::Error("Error {}", message);
    StartRoutine(CRNextFrame([this, message] { Report(false, message); }));
}

void IAPManager::OnPurchaseSucceededEvent(const Sdk::Purchase& purchase) {
    const std::string& id = purchase.ProductId;
    if (const PackageInfo* pack = mCurrentPackages.Find(id)) {
        for (const RewardInfo& line : pack->Rewards) HandleReward(line.Name, line.Amount);
        // Saved after the last line is granted and before the callback hears of it, so a reported
        // success has already been passed to the save.
        SaveGameManager::I().Save(true, true, true);
        Report(true, id);
        if (!purchase.Receipt.empty()) TrackPurchase(id, mPurchaseLocation);
    } else {
        Report(false, id);
    }
    OnIAPPackRefreshed();
}

void IAPManager::Report(bool success, const std::string& text) {
    // The member is emptied before the call, so a callback that starts another purchase can set a
    // new one without losing it.
    if (const CallbackDelegate callback = std::exchange(mCallback, nullptr)) callback(success, text);
}

void IAPManager::TrackPurchase(const std::string& id, const std::string& location) {
    TrackingManager::I().TrackIAPPurchase(id, location);
}

void IAPManager::HandleReward(const std::string&, int) {
    Log::Error("Need to override");
}

}  // namespace Tessaro::IAP

/*
 * Holds the state of a local store: its catalogue, its listener and the one purchase that can be
 * under way.
 */
#pragma once

#include "platform/sdk/Store.h"
#include "platform/sdk/standins/Courier.h"
#include "platform/sdk/standins/ServiceScreens.h"

namespace Sdk {

/// A sandbox that sells everything at its catalogue price and takes no money.
class LocalStore final : public Store, public StandIn, public Entity {
public:
    using StandIn::StandIn;

    // Must be set before a product is offered, since the dialog is created from its prefab.
    Handle<ServiceCanvas> Canvas;

    void Initialise(ProductGroup group, Listener listener) override;
    bool IsReady() const override { return mIsReady; }
    std::vector<Product> Products() const override { return mProducts; }
    void Buy(const std::string& productId) override;

private:
    void Offer(const Product& product);
    void Decide(const std::string& productId, bool buys);

    std::vector<Product> mProducts;
    Listener mListener;
    bool mIsReady = false;
    // Set while a purchase is under way, which is how Buy recognises one.
    Handle<PurchaseDialog> mDialog;
    int mReceiptCount = 0;
};

}  // namespace Sdk

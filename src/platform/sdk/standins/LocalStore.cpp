/*
 * Sells products through a dialog on the canvas, with no payment behind it. Buy checks the request
 * and either reports a failure or has Offer open the dialog; its buttons and the back key lead to
 * Decide, which later closes it and tells the listener the outcome. Initialise must come first, as
 * it supplies the products and the listener.
 */
#include "platform/sdk/standins/LocalStore.h"

namespace Sdk {

void LocalStore::Initialise(ProductGroup group, Listener listener) {
    mProducts = std::move(group.Products);
    mListener = std::move(listener);
    Ask([this] { mIsReady = true; }, [] {});
}

void LocalStore::Buy(const std::string& productId) {
    // A purchase asked for while another dialog is open is ignored, with no report to the
    // listener.
    if (Manner == Answer::Never || mDialog) return;
    const auto product = std::ranges::find(mProducts, productId, &Product::Id);
    if (Manner == Answer::Fail) {
        Tell(mListener.Failed, "The store cannot be reached");
    } else if (product == mProducts.end()) {
        Tell(mListener.Failed, "There is no product " + productId);
    } else {
        Offer(*product);
    }
}

void LocalStore::Offer(const Product& product) {
    mDialog = Canvas->StoreDialog.Instantiate(&Canvas->Object())->Get<PurchaseDialog>();
    mDialog->Title->Text = product.Title;
    mDialog->Description->Text = product.Description;
    mDialog->Price->Text = fmt::format("{:.2f} {}", product.Price, product.Currency);
    mDialog->Icon->Picture = product.Icon;
    // The id is copied, so the decision does not depend on the product outliving this call.
    mDialog->BuyButton->Clicked.Subscribe(this, [this, id = product.Id] { Decide(id, true); });
    mDialog->Dismissed.Subscribe(this, [this, id = product.Id] { Decide(id, false); });
}

void LocalStore::Decide(const std::string& productId, bool buys) {
    // Hidden choices mean the decision has been made. The back key still works while waiting, and
    // would otherwise add a cancellation to a purchase.
    if (!mDialog->Choices->IsActive()) return;
    mDialog->Choices->SetActive(false);
    mDialog->Waiting->SetActive(true);
    // The dialog stays up until the answer, so that no second purchase can get in its way.
    Later([this, productId, buys] {
        Destroy(mDialog);
        if (buys) {
            // Receipts count up from "sandbox-1" for each store object.
            Tell(mListener.Succeeded, Purchase{productId, fmt::format("sandbox-{}", ++mReceiptCount)});
        } else {
            Tell(mListener.Failed, "The purchase was cancelled");
        }
    });
}

}  // namespace Sdk

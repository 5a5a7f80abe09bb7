/*
 * Turns a pack id into the texts and the button state that store cards and popups share, asking
 * GameIAP afresh on each call.
 */
#include "menus/store/PackTexts.h"

#include "menus/MenuButtons.h"
#include "services/iap/GameIAP.h"

const PackageInfo& PackOf(const std::string& id) {
    const PackageInfo* pack = GameIAP::I().FindPackage(id);
    if (!pack) ThrowUnknown("pack", id);
    return *pack;
}

std::string DiscountText(const std::string& id) {
    return fmt::format("-{}%", GameIAP::GetPackPercentOff(id));
}

std::string FakePriceText(const std::string& id) {
    return fmt::format("{} {}", GameIAP::I().GetFakePrice(id), PackOf(id).Currency);
}

void ShowPriceOrOwned(Button& buy, Label& price, const std::string& id) {
    const bool isOwned = GameIAP::I().IsPackOwned(id);
    SetUsable(buy, !isOwned);
    // The catalogue is asked only for a pack that is not owned, so an owned id cannot throw here.
    price.Text = isOwned ? "OWNED" : PackOf(id).DisplayPrice;
}

/*
 * Lets one card class serve different packs: PackName alone decides the title, the discount text
 * and the offer that a click opens.
 */
#include "menus/home/MainMenu_BigPromo.h"

#include "menus/store/OfferPopups.h"
#include "menus/store/PackTexts.h"

REGISTER_COMPONENT(MainMenu_BigPromo)

void MainMenu_BigPromo::OnWake() {
    BuyButton->Clicked.Subscribe(this, &MainMenu_BigPromo::OnBuy);
    if (PackNameUIText) PackNameUIText->Text = PackOf(PackName).Title;
    if (PromotionHolder && PromoPercentText && GameIAP::GetPackPercentOff(PackName) > 0)
        PromoPercentText->Text = DiscountText(PackName);
}

void MainMenu_BigPromo::OnBuy() {
    IAPPackPopup::Offer(PackName);
}

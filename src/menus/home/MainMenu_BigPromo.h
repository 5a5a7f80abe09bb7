#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// A card on the home screen that opens the offer of one pack.
class MainMenu_BigPromo final : public BaseUIComp {
public:
    std::string PackName;
    Handle<Button> BuyButton;
    /// These are optional.
    Handle<Label> PackNameUIText;
    Handle<SceneObject> PromotionHolder;
    Handle<Label> PromoPercentText;

private:
    void OnWake() override;

    void OnBuy();
};
BOOST_DESCRIBE_STRUCT(MainMenu_BigPromo, (), (PackName, BuyButton, PackNameUIText, PromotionHolder, PromoPercentText))

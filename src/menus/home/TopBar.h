#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// Shows the gold and the diamonds, each with a button that sells more.
class TopBar final : public BaseUIComp {
public:
    Handle<Label> SoftCurrencyText, HardCurrencyText;
    /// Both are optional.
    Handle<Button> BuySoftCurrencyButton, BuyHardCurrencyButton;

    static void OpenGoldPopup();
    static void OpenDiamondPopup();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateBalances();
};
BOOST_DESCRIBE_STRUCT(TopBar, (), (SoftCurrencyText, HardCurrencyText, BuySoftCurrencyButton, BuyHardCurrencyButton))

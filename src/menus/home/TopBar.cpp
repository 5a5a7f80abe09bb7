/*
 * Keeps the two balances on show current while it is enabled. Both events and OnEnable lead to
 * UpdateBalances, which rereads both amounts from GameData, so no event has to say what changed.
 */
#include "menus/home/TopBar.h"

#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"

REGISTER_COMPONENT(TopBar)

void TopBar::OpenGoldPopup() {
    CanvasManager::Push(GlobalInfo::UIPopupGoldIAP);
}

void TopBar::OpenDiamondPopup() {
    CanvasManager::Push(GlobalInfo::UIPopupDiamondIAP);
}

void TopBar::OnWake() {
    if (BuySoftCurrencyButton) BuySoftCurrencyButton->Clicked.Subscribe(this, OpenGoldPopup);
    if (BuyHardCurrencyButton) BuyHardCurrencyButton->Clicked.Subscribe(this, OpenDiamondPopup);
}

void TopBar::OnEnable() {
    GameData::EventOnSoftCurrencyChanged.Subscribe(this, &TopBar::UpdateBalances);
    GameData::EventOnHardCurrencyChanged.Subscribe(this, &TopBar::UpdateBalances);
    // Catches up with changes made while the bar was disabled and heard no events.
    UpdateBalances();
}

void TopBar::OnDisable() {
    GameData::EventOnSoftCurrencyChanged.Unsubscribe(this);
    GameData::EventOnHardCurrencyChanged.Unsubscribe(this);
}

void TopBar::UpdateBalances() {
    SoftCurrencyText->Text = std::to_string(GameData::I().GetSoftCurrency());
    HardCurrencyText->Text = std::to_string(GameData::I().GetHardCurrency());
}

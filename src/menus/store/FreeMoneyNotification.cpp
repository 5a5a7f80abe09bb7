/*
 * Checks every two seconds whether free gold or free diamonds are ready, and shows the icon if a
 * kind that is switched on is.
 */
#include "menus/store/FreeMoneyNotification.h"

#include "menus/store/IAPStoreFreeItem.h"

REGISTER_COMPONENT(FreeMoneyNotification)

Routine FreeMoneyNotification::CRWatch() {
    constexpr float PERIOD = 2;
    for (;;) {
        // The first check comes before the first wait, so the icon does not lag after the object
        // is enabled.
        mIcon->SetEnabled((GoldNotice && IAPStoreFreeItem::IsReady(RewardType::ZENIE)) ||
                          (DiamondNotice && IAPStoreFreeItem::IsReady(RewardType::DIAMOND)));
        co_await WaitForSeconds(PERIOD);
    }
}

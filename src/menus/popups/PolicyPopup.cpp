/*
 * Lowers `IsClosedPolicyPopup` in `Init` and raises it again in `Pop`, which both ways of closing
 * go through.
 */
#include "menus/popups/PolicyPopup.h"

REGISTER_COMPONENT(PolicyPopup)

void PolicyPopup::Pop() {
    BaseUIMenu::Pop();
    IsClosedPolicyPopup = true;
}

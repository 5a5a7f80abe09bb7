/*
 * Checks the next free time every two seconds, so the image may lag by that much.
 */
#include "menus/casino/CasinoNotification.h"

#include "foundation/data/GameData.h"
#include "platform/Ui.h"

REGISTER_COMPONENT(CasinoNotification)

Routine CasinoNotification::CRWatch() {
    constexpr float PERIOD = 2;
    for (;;) {
        Object().Get<Image>()->SetEnabled(GameData::I().NextCasinoTime() <= Utility::GetCurrentTime());
        co_await WaitForSeconds(PERIOD);
    }
}

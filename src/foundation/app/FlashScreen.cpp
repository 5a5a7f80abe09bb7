/*
 * Closes the splash screen through the canvas manager, destroying it.
 */
#include "foundation/app/FlashScreen.h"

REGISTER_COMPONENT(FlashScreen)

void FlashScreen::Pop() {
    CanvasManager::PopSelf(*this, true);
}

/*
 * Closes a screen through `CanvasManager`, which hides it for reuse.
 */
#include "foundation/framework/BaseUIMenu.h"

#include "foundation/framework/CanvasManager.h"

namespace Tessaro::UI {

REGISTER_COMPONENT(BaseUIMenu)

void BaseUIMenu::Pop() {
    CanvasManager::PopSelf(*this, false);
}

}  // namespace Tessaro::UI

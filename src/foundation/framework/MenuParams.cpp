/*
 * Handles parameters that do not fit a screen: too few are logged and answered with false, while a
 * missing or mistyped one throws.
 */
#include "foundation/framework/MenuParams.h"

#include "platform/Log.h"
#include "platform/core/Faults.h"

namespace Tessaro::UI {

bool MenuParams::Require(int count, std::string_view screen) const {
    if (Count() < count) Log::Error("[{}] Not enough params", screen);
    return Count() >= count;
}

void MenuParams::ThrowMismatch(int index, const std::type_info& wanted) {
    throw std::invalid_argument(fmt::format("screen parameter {} is no {}", index, TypeName(wanted)));
}

}  // namespace Tessaro::UI

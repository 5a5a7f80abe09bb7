/*
 * Finds the link under a click on the label and, if there is one, opens it through the device.
 */
#include "foundation/widgets/RichTextHyperlink.h"

#include "platform/Device.h"

namespace Tessaro::UI {

REGISTER_COMPONENT(RichTextHyperlink)

void RichTextHyperlink::OnPointerClick(const Pointer& pointer) {
    if (const auto link = Object().Get<Label>()->LinkAt(pointer.Position)) Device::OpenLink(*link);
}

}  // namespace Tessaro::UI

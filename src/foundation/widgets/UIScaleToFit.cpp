/*
 * Reads the sizes one frame after the start, then scales and, if asked, narrows the element.
 */
#include "foundation/widgets/UIScaleToFit.h"

REGISTER_COMPONENT(UIScaleToFit)

Routine UIScaleToFit::CRFit() {
    co_await NextFrame();
    SceneObject& element = Object();
    const Vec2 size = element.Size();

    if (ScaleMode == eRectOption::Height) {
        element.SetLocalScale(element.LocalScale() * (element.Parent()->Size().y / size.y));
    }
    if (ScaleMode == eRectOption::Width) Log::Error("[UIScaleToFit] Cannot scale by width");

    // At a new scale of 2, a width of 400 becomes 200, which still looks 400 wide.
    if (KeepSize == eRectOption::Width) element.SetSize({size.x / element.LocalScale().x, size.y});
    if (KeepSize == eRectOption::Height) Log::Error("[UIScaleToFit] Cannot keep the height");
}

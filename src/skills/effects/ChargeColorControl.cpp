/*
 * Hands two colours down an object's tree: SetAllBelow finds the controls, and SetColor dyes the
 * parts that each has set.
 */
#include "skills/effects/ChargeColorControl.h"

REGISTER_COMPONENT(ChargeColorControl)

void ChargeColorControl::SetAllBelow(SceneObject& object, Color first, Color second) {
    for (const auto& control : object.GetAllInChildren<ChargeColorControl>(Inactive::Include)) {
        control->SetColor(first, second);
    }
}

void ChargeColorControl::SetColor(Color first, Color second) const {
    const auto dye = [](Color& color, Color with) { color = with.WithAlpha(color.a); };
    if (Effect1) dye(Effect1->Tint, first);
    if (Effect2) dye(Effect2->Tint, second);
    // back() needs at least one key. Earlier keys keep their colours.
    if (Effect3 && !Effect3->ColorOverLife.Keys.empty()) dye(Effect3->ColorOverLife.Keys.back().Value, second);
}

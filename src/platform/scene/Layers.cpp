/*
 * Turns layer names into numbers by their place in one list, loaded on the first lookup, and joins
 * the named layers into a bit mask.
 */
#include "platform/scene/Layers.h"

#include "platform/Assets.h"

int LayerNumber(std::string_view name) {
    static const auto names = Assets::Load<std::vector<std::string>>("Layers");
    const auto found = std::ranges::find(*names, name);
    if (found == names->end()) ThrowUnknown("layer", name);
    return static_cast<int>(found - names->begin());
}

void ReadJson(const Json& json, LayerMask& mask, JsonReader&) {
    mask = {};
    for (const Json& name : json.AsArray()) mask = mask | LayerMask::Named(name.AsString());
}

#pragma once

#include "platform/Reflection.h"

/// The number of a layer: its place in the asset "Layers". An unknown name throws.
int LayerNumber(std::string_view name);

/// A set of layers. Assets write it as a list of names.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    static LayerMask Named(std::string_view name) { return Of(LayerNumber(name)); }

    constexpr bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    bool operator==(const LayerMask&) const = default;
};

void ReadJson(const Json& json, LayerMask& mask, JsonReader&);

#pragma once

#include "bake/sound/Signal.h"
#include "platform/Reflection.h"

namespace Bake {

/// A frequency over time: one number, or a list of [seconds, hertz] points with even glides in pitch between them.
class Sweep {
public:
    Sweep(float hertz = 0) : mPoints{{0, hertz}} {}

    float At(float seconds) const;

    friend void ReadJson(const Json& json, Sweep& sweep, JsonReader& reader);

private:
    std::vector<Vec2> mPoints;
};

enum class FilterType { Low, High, Band, Peak };
BOOST_DESCRIBE_ENUM(FilterType, Low, High, Band, Peak)

/// A resonant filter of 12 dB an octave. `Peak` passes everything and changes its band by `Gain` decibels.
struct Filter {
    FilterType Type = FilterType::Low;
    Sweep Hz = 1000;
    float Q = 0.707f;
    float Gain = 0;

    void Apply(Signal& signal) const;
};
BOOST_DESCRIBE_STRUCT(Filter, (), (Type, Hz, Q, Gain))

/// Rounds off the peaks, which thickens a sound: 1 is warm, 5 is crushed and 0 is off. The level before does not
/// matter.
void Saturate(Signal& signal, float drive);

/// The echo of a room whose sound dies away in `seconds`, without the dry signal and at about its power.
Signal Reverberate(const Signal& dry, float seconds);

}  // namespace Bake

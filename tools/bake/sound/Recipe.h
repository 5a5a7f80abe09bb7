#pragma once

#include "bake/sound/Effects.h"

namespace Bake {

class JobFiles;

enum class Waveform { Sine, Triangle, Saw, Square, Noise, Crackle };
BOOST_DESCRIBE_ENUM(Waveform, Sine, Triangle, Saw, Square, Noise, Crackle)

/// A regular wobble, of pitch or of level.
struct Wobble {
    Sweep Hz = 1;
    float Depth = 0;
};
BOOST_DESCRIBE_STRUCT(Wobble, (), (Hz, Depth))

/// One voice of a sound effect. docs/sound.md explains the fields.
struct Layer {
    Waveform Wave = Waveform::Noise;
    Sweep Hz = 440;
    std::vector<float> Partials{1};
    Wobble Vibrato;

    std::string Sound;
    float Speed = 1;
    bool Reverse = false;

    std::vector<Filter> Filters;
    Wobble Tremolo;
    std::optional<std::array<float, 3>> Envelope;
    float Drive = 0;

    std::vector<float> At{0};
    float Gain = 0;
    float Pan = 0;
};
BOOST_DESCRIBE_STRUCT(Layer, (),
                      (Wave, Hz, Partials, Vibrato, Sound, Speed, Reverse, Filters, Tremolo, Envelope, Drive, At, Gain,
                       Pan))

struct Recipe {
    float Length = 1;
    bool Loop = false;
    std::vector<Layer> Layers;
    float Drive = 0;
    float Reverb = 0;
    float ReverbTime = 0.8f;
    float Loudness = -12;
};
BOOST_DESCRIBE_STRUCT(Recipe, (), (Length, Loop, Layers, Drive, Reverb, ReverbTime, Loudness))

/// Synthesises the recipe at a resource path such as "Sounds/UI/Click". The same recipe always gives the same sound.
Signal RenderRecipe(JobFiles& files, const std::string& resource);

}  // namespace Bake

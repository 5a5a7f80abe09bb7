#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/audio/AudioSource.h"

/// Where the sound of the `AudioSource` components goes. The game plays the same whichever it is. Main thread only.
namespace Audio {

enum class Output {
    /// Nowhere, and no samples are loaded. This is the output until another is opened.
    Silent,
    /// The machine's sound device, or nowhere if it has none.
    Device,
    /// Into `Pull`.
    Loopback,
};

/// Sounds that are playing are not heard on the new output.
void Open(Output output);

/// Holds every sound where it is, for as long as the game is minimised.
void SetSuspended(bool suspended);

/// Reads on in the long sounds that are playing, such as music. The application calls it once a frame.
void Pump();

/// Mixes the next stretch of the loopback output: x is left, y is right and 1 is full scale.
std::vector<Vec2> Pull(float seconds);

}  // namespace Audio

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The one form of sound file, which the baker writes and the game reads: a plain WAV of 16-bit stereo samples.
namespace Wave {

inline constexpr const char* ENDING = ".wav";
inline constexpr int RATE = 44100;
inline constexpr int CHANNELS = 2;

/// Samples alternate between left and right.
std::string Encode(std::span<const std::int16_t> samples);
/// Throws for anything that `Encode` could not have written.
std::vector<std::int16_t> Decode(std::string_view file);

/// How long a file of that many bytes plays.
double SecondsOf(std::uintmax_t fileSize);

}  // namespace Wave

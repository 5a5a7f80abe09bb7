#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// The one form of sound file, which the baker writes and the game reads: a plain WAV of 16-bit stereo samples.
namespace Wave {

inline constexpr const char* ENDING = ".wav";
inline constexpr int RATE = 44100;
inline constexpr int CHANNELS = 2;

/// Samples alternate between left and right.
std::string Encode(std::span<const std::int16_t> samples);
/// The part of a file that holds the samples; nothing for an empty sound or a file that `Encode` did not write.
std::optional<std::string_view> SampleBytes(std::string_view file);

/// How long a file of that many bytes plays.
double SecondsOf(std::uintmax_t fileSize);

}  // namespace Wave

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// The one form of sound file, which the baker writes and the game reads: a plain WAV of 16-bit stereo samples.
namespace Wave {

inline constexpr const char* ENDING = ".wav";
inline constexpr int RATE = 44100;
inline constexpr int CHANNELS = 2;
inline constexpr int FRAME_BYTES = CHANNELS * sizeof(std::int16_t);
/// What comes before the samples.
inline constexpr std::size_t HEADER_BYTES = 44;

/// Samples alternate between left and right.
std::string Encode(std::span<const std::int16_t> samples);
/// The part of a file that holds the samples; nothing for an empty sound or a file that `Encode` did not write.
std::optional<std::string_view> SampleBytes(std::string_view file);
/// Whether `header`, the first `HEADER_BYTES` of a file of that size, is what `Encode` wrote, so that the rest of the
/// file holds the samples. For reading a long sound a little at a time.
bool IsHeaderOf(std::string_view header, std::uintmax_t fileSize);

/// How long a file of that many bytes plays.
double SecondsOf(std::uintmax_t fileSize);

}  // namespace Wave

/*
 * Writes and recognises a single form of WAVE file: a fixed header, then the samples. Checking
 * builds the header that a file of that size must have and compares the bytes, so a file with
 * other chunks or another rate is refused.
 */
#include "platform/audio/Wave.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace Wave {
namespace {

static_assert(std::endian::native == std::endian::little, "headers and samples are copied as they lie in memory");

// Written out byte for byte, so the order and widths of the fields are the file format.
struct Header {
    char Riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t BytesAfterThis = 0;
    char WaveAndFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t FormatBytes = 16;
    std::uint16_t Uncompressed = 1;
    std::uint16_t Channels = CHANNELS;
    std::uint32_t FramesPerSecond = RATE;
    std::uint32_t BytesPerSecond = RATE * FRAME_BYTES;
    std::uint16_t FrameBytes = FRAME_BYTES;
    std::uint16_t SampleBits = 16;
    char Data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t DataBytes = 0;
};
static_assert(sizeof(Header) == HEADER_BYTES);

std::string HeaderFor(std::size_t dataBytes) {
    // The first size leaves out itself and the four bytes before it: 400 bytes of samples give
    // 436.
    const Header header{
        .BytesAfterThis = static_cast<std::uint32_t>(sizeof(Header) - offsetof(Header, WaveAndFormat) + dataBytes),
        .DataBytes = static_cast<std::uint32_t>(dataBytes)};
    return {reinterpret_cast<const char*>(&header), sizeof header};
}

}  // namespace

std::string Encode(std::span<const std::int16_t> samples) {
    return HeaderFor(samples.size_bytes()).append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
}

std::optional<std::string_view> SampleBytes(std::string_view file) {
    if (!IsHeaderOf(file, file.size())) return std::nullopt;
    return file.substr(HEADER_BYTES);
}

// `header` may be the whole file or just its start. A file without samples is refused, which also
// keeps the subtraction from wrapping.
bool IsHeaderOf(std::string_view header, std::uintmax_t fileSize) {
    if (fileSize <= HEADER_BYTES || (fileSize - HEADER_BYTES) % FRAME_BYTES != 0) return false;
    return header.starts_with(HeaderFor(fileSize - HEADER_BYTES));
}

double SecondsOf(std::uintmax_t fileSize) {
    return std::max(0.0, static_cast<double>(fileSize) - sizeof(Header)) / (RATE * FRAME_BYTES);
}

}  // namespace Wave

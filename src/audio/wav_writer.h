#pragma once
// The bytes of a 16-bit PCM mono WAV file whose length is known before the first sample: the
// header, then the samples. Files are opened, replaced and cleaned up by their callers.

#include <cstdint>
#include <span>
#include <vector>

namespace ritmora::audio {

// The most samples a plain RIFF header can describe: its sizes are 32-bit, and the RIFF size
// counts the 36 header bytes after it as well as the data.
inline constexpr std::uint64_t maxRiffSamples = (0xFFFFFFFFull - 36) / 2;

// The 44-byte RIFF header for `sampleCount` samples; past `maxRiffSamples`, the 80-byte RF64
// header (EBU Tech 3306) whose ds64 chunk holds the 64-bit sizes, the 32-bit ones being
// 0xFFFFFFFF as that format asks.
std::vector<unsigned char> wavHeader(std::uint64_t sampleCount, int sampleRate);

// Appends the samples as 16-bit little-endian values: clipped to -1..1, scaled by 32767 and
// rounded to nearest, halves away from zero.
void appendPcm16(std::span<const float> samples, std::vector<unsigned char>& bytes);

} // namespace ritmora::audio

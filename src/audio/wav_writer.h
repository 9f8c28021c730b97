#pragma once
// Writing 16-bit PCM mono WAV files without ever leaving a partial file behind: the data
// goes to a temporary file in the same folder, which is renamed over the target at the end.

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace ritmora::audio {

// Receives the samples in order, block by block; values in -1..1 (clipped).
using SampleSink = std::function<void(std::span<const float>)>;

// Calls `produce` once with a sink that streams into the file. Returns the system's message
// when the file cannot be written.
std::optional<std::string> writeWavFile(const std::string& path, int sampleRate,
                                        const std::function<void(const SampleSink&)>& produce);

std::optional<std::string> writeWavFile(const std::string& path, std::span<const float> samples,
                                        int sampleRate);

} // namespace ritmora::audio

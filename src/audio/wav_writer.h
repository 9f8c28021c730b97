#pragma once
// Writing 16-bit PCM mono WAV files without ever leaving a partial file behind: the data
// goes to a temporary file in the same folder, which is renamed over the target at the end.

#include <optional>
#include <span>
#include <string>

namespace ritmora::audio {

// Samples in -1..1 (clipped). Returns the system's message when the file cannot be written.
std::optional<std::string> writeWavFile(const std::string& path, std::span<const float> samples,
                                        int sampleRate);

} // namespace ritmora::audio

#include "audio/wav_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

namespace ritmora::audio {

namespace {

void putLe(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::vector<unsigned char> encode(std::span<const float> samples, int sampleRate) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    const auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    putLe(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, std::uint32_t(sampleRate), 4);
    putLe(out, std::uint32_t(sampleRate) * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    tag("data");
    putLe(out, dataBytes, 4);
    for (float s : samples) {
        const long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767.0);
        putLe(out, std::uint32_t(std::uint16_t(std::int16_t(v))), 2);
    }
    return out;
}

std::string systemMessage(const std::string& path) {
    return path + ": " + std::strerror(errno);
}

} // namespace

std::optional<std::string> writeWavFile(const std::string& path, std::span<const float> samples,
                                        int sampleRate) {
    const std::vector<unsigned char> bytes = encode(samples, sampleRate);
    const std::filesystem::path target(path);
    std::random_device random;
    const std::filesystem::path temporary =
        target.parent_path() /
        ("." + target.filename().string() + "." + std::to_string(random()) + ".part");

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return systemMessage(path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int savedErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        errno = written ? errno : savedErrno;
        std::string message = systemMessage(path);
        std::filesystem::remove(temporary);
        return message;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::string message = systemMessage(path);
        std::filesystem::remove(temporary);
        return message;
    }
    return std::nullopt;
}

} // namespace ritmora::audio

#include "audio/wav_writer.h"

#include <algorithm>
#include <array>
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

void putLe(unsigned char*& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        *out++ = static_cast<unsigned char>(v >> (8 * i));
}

std::array<unsigned char, 44> header(std::uint64_t sampleCount, int sampleRate) {
    const std::uint32_t dataBytes = std::uint32_t(sampleCount * 2);
    std::array<unsigned char, 44> h{};
    unsigned char* p = h.data();
    const auto tag = [&](const char* t) {
        std::memcpy(p, t, 4);
        p += 4;
    };
    tag("RIFF");
    putLe(p, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLe(p, 16, 4);
    putLe(p, 1, 2); // PCM
    putLe(p, 1, 2); // mono
    putLe(p, std::uint32_t(sampleRate), 4);
    putLe(p, std::uint32_t(sampleRate) * 2, 4);
    putLe(p, 2, 2);
    putLe(p, 16, 2);
    tag("data");
    putLe(p, dataBytes, 4);
    return h;
}

std::string systemMessage(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

} // namespace

std::optional<std::string> writeWavFile(const std::string& path, int sampleRate,
                                        const std::function<void(const SampleSink&)>& produce) {
    const std::filesystem::path target(path);
    std::random_device random;
    const std::filesystem::path temporary =
        target.parent_path() /
        ("." + target.filename().string() + "." + std::to_string(random()) + ".part");

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return systemMessage(path, errno);
    int error = 0;
    const auto write = [&](const void* data, std::size_t bytes) {
        if (!error && std::fwrite(data, 1, bytes, file) != bytes)
            error = errno ? errno : EIO;
    };
    const auto blank = header(0, sampleRate);
    write(blank.data(), blank.size());

    std::uint64_t count = 0;
    std::vector<unsigned char> pcm;
    produce([&](std::span<const float> samples) {
        pcm.resize(samples.size() * 2);
        unsigned char* p = pcm.data();
        for (float s : samples) {
            // Rounded to nearest, halves away from zero.
            const float scaled = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
            const auto v = std::int16_t(scaled + (scaled >= 0 ? 0.5f : -0.5f));
            putLe(p, std::uint32_t(std::uint16_t(v)), 2);
        }
        write(pcm.data(), pcm.size());
        count += samples.size();
    });
    if (!error && std::fseek(file, 0, SEEK_SET) != 0)
        error = errno;
    const auto final = header(count, sampleRate);
    write(final.data(), final.size());
    if (std::fclose(file) != 0 && !error)
        error = errno;
    if (!error && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return systemMessage(path, error);
    }
    return std::nullopt;
}

std::optional<std::string> writeWavFile(const std::string& path, std::span<const float> samples,
                                        int sampleRate) {
    return writeWavFile(path, sampleRate, [&](const SampleSink& sink) { sink(samples); });
}

} // namespace ritmora::audio

/*
 * Gives the installation its identifier: the stored text if there is one, otherwise a random UUID
 * that is either stored or held in memory for this run.
 */
#include "state/install_id.h"

#include "state/store_keys.h"

#include <array>

namespace ritmora::state {

std::string randomUuid(std::mt19937_64& random) {
    std::array<unsigned char, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t word = random();
        // Shifting takes the lowest byte first, so a given generator state yields the same text
        // whatever the machine's byte order.
        for (std::size_t b = 0; b < 8; ++b)
            bytes[i + b] = static_cast<unsigned char>(word >> (8 * b));
    }
    // The high half is forced and the low half stays random: 0xff becomes 0x4f here, and 0xbf in
    // the next step.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(hex[bytes[i] >> 4]);
        text.push_back(hex[bytes[i] & 0x0f]);
    }
    return text;
}

namespace {

std::string freshUuid() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(),
                       device(), device(), device(), device()};
    std::mt19937_64 random(seed);
    return randomUuid(random);
}

} // namespace

std::string installId(KeyValueStore& storage) {
    StoredText stored = storage.read(keys::installId);
    if (stored.text && !stored.text->empty())
        return std::move(*stored.text);
    // This test must come before the write below, which would replace an identifier that may still
    // exist.
    if (stored.unreadable) {
        // One for the whole run, so the services that send it agree. Interface thread only.
        static const std::string thisRun = freshUuid();
        return thisRun;
    }
    std::string id = freshUuid();
    storage.set(keys::installId, id);
    return id;
}

} // namespace ritmora::state

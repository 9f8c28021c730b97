/*
 * Decides whether data carries a valid minisign signature. The key and the signature are each
 * decoded twice: the outer Base64 gives the text file, whose lines hold Base64 records of fixed
 * size. The readers turn these into a PublicKey and a Signature, or nothing when the layout is
 * off. verifyMinisign then compares the key ids, checks the signature over the data, and last the
 * global signature, which also covers the trusted comment. Each step returns its failure text at
 * once, so success is reached only past all of them.
 */
#include "host/update/minisign_verify.h"

#include <algorithm>
#include <array>
#include <sodium.h>
#include <vector>

namespace ritmora::host {

namespace {

constexpr std::size_t keyIdBytes = 8;

struct PublicKey {
    std::array<std::uint8_t, keyIdBytes> keyId{};
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> key{};
};

struct Signature {
    // Chooses what the first signature covers: the BLAKE2b hash of the data when true, the data
    // itself when false.
    bool prehashed = false;
    std::array<std::uint8_t, keyIdBytes> keyId{};
    std::array<std::uint8_t, crypto_sign_BYTES> signature{};
    std::string trustedComment;
    std::array<std::uint8_t, crypto_sign_BYTES> globalSignature{};
};

bool sodiumReady() {
    // sodium_init gives 0 at the first call, 1 when already initialised and a negative number on
    // failure. The static runs it once, even with several threads, and a failure is remembered for
    // later calls.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
    // Three bytes for every four characters, plus three for a rest: 56 characters get 45 bytes,
    // enough for the 42 they can hold. The vector shrinks to the decoded length afterwards.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder can succeed and stop at the first foreign character, so
    // the end must be the end of the text. No characters are skipped, hence the trimming by the
    // callers.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                          &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return line;
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    // A closing line feed adds no empty last line: "a\nb\n" gives "a" and "b", and an empty text
    // gives no lines. A carriage return stays on its line. The views point into the text, which
    // must outlive them.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// The text of a minisign file from the Base64 that carries it.
std::optional<std::string> outerText(std::string_view base64) {
    const auto bytes = fromBase64(trimmed(base64));
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<PublicKey> readPublicKey(std::string_view base64) {
    const auto text = outerText(base64);
    if (!text)
        return std::nullopt;
    const auto all = lines(*text);
    if (all.size() < 2 || !all[0].starts_with("untrusted comment:"))
        return std::nullopt;
    const auto record = fromBase64(trimmed(all[1]));
    // Two algorithm letters, 8 bytes of key id and 32 of key make exactly 42 bytes. The size is
    // tested before the letters are read.
    if (!record || record->size() != 2 + keyIdBytes + crypto_sign_PUBLICKEYBYTES ||
        (*record)[0] != 'E' || (*record)[1] != 'd')
        return std::nullopt;
    PublicKey key;
    std::copy_n(record->begin() + 2, keyIdBytes, key.keyId.begin());
    std::copy_n(record->begin() + 2 + keyIdBytes, key.key.size(), key.key.begin());
    return key;
}

std::optional<Signature> readSignature(std::string_view base64, bool& unknownAlgorithm) {
    const auto text = outerText(base64);
    if (!text)
        return std::nullopt;
    const auto all = lines(*text);
    constexpr std::string_view trustedPrefix = "trusted comment: ";
    if (all.size() < 4 || !all[0].starts_with("untrusted comment:") ||
        !all[2].starts_with(trustedPrefix))
        return std::nullopt;
    const auto record = fromBase64(trimmed(all[1]));
    const auto global = fromBase64(trimmed(all[3]));
    // Here the record is 2 + 8 + 64 = 74 bytes, and the global signature is a bare 64 bytes
    // without letters or key id.
    if (!record || record->size() != 2 + keyIdBytes + crypto_sign_BYTES || !global ||
        global->size() != crypto_sign_BYTES)
        return std::nullopt;
    Signature signature;
    if ((*record)[0] == 'E' && (*record)[1] == 'd') {
        signature.prehashed = false;
    } else if ((*record)[0] == 'E' && (*record)[1] == 'D') {
        signature.prehashed = true;
    } else {
        // Tells the caller that the record is well formed but of another kind, which the empty
        // result alone could not.
        unknownAlgorithm = true;
        return std::nullopt;
    }
    std::copy_n(record->begin() + 2, keyIdBytes, signature.keyId.begin());
    std::copy_n(record->begin() + 2 + keyIdBytes, crypto_sign_BYTES, signature.signature.begin());
    // The trusted comment as signed: the line after its prefix, without the line end.
    std::string_view comment = all[2].substr(trustedPrefix.size());
    // Other blanks stay, unlike in trimmed: they belong to the signed bytes, and dropping one
    // would make the global signature fail.
    if (!comment.empty() && comment.back() == '\r')
        comment.remove_suffix(1);
    signature.trustedComment = std::string(comment);
    std::copy_n(global->begin(), crypto_sign_BYTES, signature.globalSignature.begin());
    return signature;
}

} // namespace

std::optional<std::string> verifyMinisign(std::span<const std::uint8_t> data,
                                          std::string_view signatureBase64,
                                          std::string_view publicKeyBase64) {
    if (!sodiumReady())
        return std::string(signatureFailures::verificationFailed);
    const auto key = readPublicKey(publicKeyBase64);
    bool unknownAlgorithm = false;
    const auto signature = readSignature(signatureBase64, unknownAlgorithm);
    // Comes before the encoding test because an unknown algorithm also leaves the signature empty
    // and would otherwise be reported as bad encoding.
    if (unknownAlgorithm)
        return std::string(signatureFailures::unsupportedAlgorithm);
    if (!key || !signature)
        return std::string(signatureFailures::invalidEncoding);
    // The id is only a label that gives a clearer failure text; the proof is in the signature
    // checks below.
    if (key->keyId != signature->keyId)
        return std::string(signatureFailures::differentKey);

    int verdict = 0;
    if (signature->prehashed) {
        std::array<std::uint8_t, crypto_generichash_BYTES_MAX> hash{};
        // The full 64-byte hash without a key is what the prehashed form signs; a shorter hash
        // would never verify.
        crypto_generichash(hash.data(), hash.size(), data.data(), data.size(), nullptr, 0);
        verdict = crypto_sign_verify_detached(signature->signature.data(), hash.data(), hash.size(),
                                              key->key.data());
    } else {
        verdict = crypto_sign_verify_detached(signature->signature.data(), data.data(), data.size(),
                                              key->key.data());
    }
    if (verdict != 0)
        return std::string(signatureFailures::verificationFailed);

    // The trusted comment is signed together with the signature itself.
    std::vector<std::uint8_t> global(signature->signature.begin(), signature->signature.end());
    // The signed message is the 64 raw signature bytes followed directly by the comment, so a
    // 20-byte comment gives 84 bytes. Order and content must match exactly.
    global.insert(global.end(), signature->trustedComment.begin(), signature->trustedComment.end());
    if (crypto_sign_verify_detached(signature->globalSignature.data(), global.data(), global.size(),
                                    key->key.data()) != 0)
        return std::string(signatureFailures::verificationFailed);
    return std::nullopt;
}

} // namespace ritmora::host

/*
 * Decides whether a file on disk matches a minisign signature and an expected trusted comment.
 * Both Base64 texts are decoded, split into lines and parsed into a key and a signature, which
 * must share a key id. The trusted comment is checked next, and the file is opened after that. The
 * signature's algorithm letters choose between hashing the file piece by piece and checking its
 * bytes directly. An empty optional means success from the verify functions, but unusable input
 * from the reading and parsing ones.
 */
#include "host/update/minisign_verify.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sodium.h>
#include <span>
#include <variant>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ritmora::host {

namespace {

constexpr std::size_t keyIdBytes = 8;

struct PublicKey {
    std::array<std::uint8_t, keyIdBytes> keyId{};
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> key{};
};

// A parsed signature text. `signature` covers the file's bytes or, when `prehashed`, their hash;
// `globalSignature` covers `signature` followed by `trustedComment`, which is held without its
// prefix.
struct Signature {
    bool prehashed = false;
    std::array<std::uint8_t, keyIdBytes> keyId{};
    std::array<std::uint8_t, crypto_sign_BYTES> signature{};
    std::string trustedComment;
    std::array<std::uint8_t, crypto_sign_BYTES> globalSignature{};
};

bool sodiumReady() {
    // sodium_init() gives 0 the first time, 1 when the library was already set up and -1 on
    // failure, so both 0 and 1 count as ready. The static runs it once and remembers the answer.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
    // Four characters carry three bytes, and the extra 3 covers what the division rounds away. 56
    // characters get 45 bytes of room for the 42 they decode to.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder can succeed although characters are left over, so `end`
    // must also have reached the end of the text. No characters are set to be ignored, so a line
    // break inside the Base64 fails too.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                          &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string_view trimmed(std::string_view line) {
    // Lines are split at '\n' alone, so text with Windows line ends still has a '\r' here, which
    // the decoder would reject.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return line;
}

// The views point into `text`, which must outlive them. A final '\n' adds no empty line ("a\nb\n"
// gives two), but blank lines in between are kept and count towards the positions the parsers rely
// on.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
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
    // The record is two algorithm letters, the key id and the key: 2 + 8 + 32 = 42 bytes. The size
    // is tested before the letters are indexed, so a short record is refused without reading past
    // its end.
    if (!record || record->size() != 2 + keyIdBytes + crypto_sign_PUBLICKEYBYTES ||
        (*record)[0] != 'E' || (*record)[1] != 'd')
        return std::nullopt;
    PublicKey key;
    std::copy_n(record->begin() + 2, keyIdBytes, key.keyId.begin());
    std::copy_n(record->begin() + 2 + keyIdBytes, key.key.size(), key.key.begin());
    return key;
}

// Sets `unknownAlgorithm` when the layout and sizes are right but the letters are not known. It is
// not reset here, so the caller must pass it in as false.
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
    // The signature record is 2 + 8 + 64 = 74 bytes, the global signature a bare 64 without
    // letters or key id.
    if (!record || record->size() != 2 + keyIdBytes + crypto_sign_BYTES || !global ||
        global->size() != crypto_sign_BYTES)
        return std::nullopt;
    Signature signature;
    if ((*record)[0] == 'E' && (*record)[1] == 'd') {
        signature.prehashed = false;
    } else if ((*record)[0] == 'E' && (*record)[1] == 'D') {
        signature.prehashed = true;
    } else {
        unknownAlgorithm = true;
        return std::nullopt;
    }
    std::copy_n(record->begin() + 2, keyIdBytes, signature.keyId.begin());
    std::copy_n(record->begin() + 2 + keyIdBytes, crypto_sign_BYTES, signature.signature.begin());
    // The trusted comment as signed: the line after its prefix, without the line end.
    std::string_view comment = all[2].substr(trustedPrefix.size());
    if (!comment.empty() && comment.back() == '\r')
        comment.remove_suffix(1);
    // `comment` views the local `text`, so it must be copied before this function returns.
    signature.trustedComment = std::string(comment);
    std::copy_n(global->begin(), crypto_sign_BYTES, signature.globalSignature.begin());
    return signature;
}

// The key and the signature, read and matched to each other, or the failure's text.
struct Checked {
    PublicKey key;
    Signature signature;
};

std::variant<Checked, std::string> readBoth(std::string_view signatureBase64,
                                            std::string_view publicKeyBase64) {
    // Comes before any other libsodium use, which needs the library initialised.
    if (!sodiumReady())
        return std::string(signatureFailures::verificationFailed);
    const auto key = readPublicKey(publicKeyBase64);
    bool unknownAlgorithm = false;
    auto signature = readSignature(signatureBase64, unknownAlgorithm);
    // Tested before the missing values: an unknown algorithm also leaves `signature` empty and
    // would otherwise be reported as an encoding failure.
    if (unknownAlgorithm)
        return std::string(signatureFailures::unsupportedAlgorithm);
    if (!key || !signature)
        return std::string(signatureFailures::invalidEncoding);
    if (key->keyId != signature->keyId)
        return std::string(signatureFailures::differentKey);
    return Checked{*key, std::move(*signature)};
}

// `message` is what was signed: the file's bytes (legacy) or their hash (prehashed).
std::optional<std::string> verifySigned(const Checked& checked,
                                        std::span<const std::uint8_t> message) {
    const Signature& signature = checked.signature;
    if (crypto_sign_verify_detached(signature.signature.data(), message.data(), message.size(),
                                    checked.key.key.data()) != 0)
        return std::string(signatureFailures::verificationFailed);
    return std::nullopt;
}

// The trusted comment is signed together with the signature itself, so once the global
// signature holds, what it says of the release is the maker's word.
std::optional<std::string> verifyTrustedComment(const Checked& checked, std::string_view expected) {
    const Signature& signature = checked.signature;
    // The signed message is the 64 raw signature bytes followed directly by the comment. The order
    // and the absence of a separator matter, since any other byte sequence fails verification.
    std::vector<std::uint8_t> global(signature.signature.begin(), signature.signature.end());
    global.insert(global.end(), signature.trustedComment.begin(), signature.trustedComment.end());
    if (crypto_sign_verify_detached(signature.globalSignature.data(), global.data(), global.size(),
                                    checked.key.key.data()) != 0)
        return std::string(signatureFailures::verificationFailed);
    // Compared after the signature check, so this failure is given just for a comment that the key
    // really signed.
    if (signature.trustedComment != expected)
        return std::string(signatureFailures::anotherRelease);
    return std::nullopt;
}

using Hash = std::array<std::uint8_t, crypto_generichash_BYTES_MAX>;

// The whole file, read a piece at a time into one small buffer.
std::optional<Hash> hashFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    crypto_generichash_state state;
    // No key is used, and the output length given here must match the one passed to the final
    // call.
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    std::vector<char> buffer(std::size_t(1) << 16);
    // The last read usually comes up short and ends the loop, but its bytes are still hashed
    // first. A file of 100,000 bytes is taken as 65,536 and then 34,464.
    while (in) {
        in.read(buffer.data(), std::streamsize(buffer.size()));
        const auto got = std::size_t(in.gcount());
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(buffer.data()),
                                  got);
    }
    // Reaching the end sets the eof and fail bits, so only the bad bit tells a read error from a
    // normal finish.
    if (in.bad())
        return std::nullopt;
    Hash hash{};
    crypto_generichash_final(&state, hash.data(), hash.size());
    return hash;
}

// A legacy signature covers the bytes themselves, so they are checked where they lie: mapped
// from the file, in the page cache rather than in this program's own memory.
std::optional<std::string> verifyMappedFile(const Checked& checked,
                                            const std::filesystem::path& file) {
#if defined(_WIN32)
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in && !in.eof())
        return std::string(signatureFailures::unreadableFile);
    return verifySigned(checked, bytes);
#else
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string(signatureFailures::unreadableFile);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return std::string(signatureFailures::unreadableFile);
    }
    const auto size = std::size_t(st.st_size);
    // mmap refuses a length of zero, so an empty file is checked as an empty message and still
    // needs a matching signature.
    if (size == 0) {
        ::close(fd);
        return verifySigned(checked, {});
    }
    // The mapping stays valid once the descriptor is closed, so it can be closed before the result
    // is examined.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED)
        return std::string(signatureFailures::unreadableFile);
    // Must finish before munmap, as the span points into the mapping. The verdict owns its text
    // and outlives it.
    auto verdict = verifySigned(checked, {static_cast<const std::uint8_t*>(mapped), size});
    ::munmap(mapped, size);
    return verdict;
#endif
}

} // namespace

std::optional<std::string> verifyMinisignFile(const std::filesystem::path& file,
                                              std::string_view signatureBase64,
                                              std::string_view publicKeyBase64,
                                              std::string_view trustedComment) {
    const auto checked = readBoth(signatureBase64, publicKeyBase64);
    if (const auto* failure = std::get_if<std::string>(&checked))
        return *failure;
    const Checked& both = std::get<Checked>(checked);
    if (auto failure = verifyTrustedComment(both, trustedComment))
        return failure;
    if (!both.signature.prehashed)
        return verifyMappedFile(both, file);
    const auto hash = hashFile(file);
    if (!hash)
        return std::string(signatureFailures::unreadableFile);
    // The prehashed signature is an ordinary one whose message is the 64 hash bytes, so the same
    // check serves both kinds.
    return verifySigned(both, *hash);
}

} // namespace ritmora::host

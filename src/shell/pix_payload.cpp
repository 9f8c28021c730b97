/*
 * Assembles the payment text from nested fields, each an id, a length and a value. Name and city
 * are reduced to ASCII first, the account and transaction fields are wrapped in outer ones, and
 * the checksum comes last because it covers all before it. An oversized field raises an exception
 * that buildPixPayload lets through.
 */
#include "shell/pix_payload.h"

#include "text/unicode_text.h"

#include <cstdio>
#include <stdexcept>

namespace ritmora::shell {

namespace {

// The first `count` characters (code points) of a UTF-8 text.
std::string firstCharacters(std::string_view text, size_t count) {
    // Cutting decoded code points keeps a character of several bytes from being split.
    const std::u32string codePoints = text::decodeUtf8(text);
    return text::encodeUtf8(std::u32string_view(codePoints).substr(0, count));
}

} // namespace

std::string emvField(std::string_view id, std::string_view value) {
    if (id.size() != 2 || id[0] < '0' || id[0] > '9' || id[1] < '0' || id[1] > '9')
        throw std::invalid_argument("PIX field id must be two digits: " + std::string(id));
    const size_t length = text::decodeUtf8(value).size();
    if (length > 99)
        throw std::invalid_argument("PIX field " + std::string(id) +
                                    " is longer than 99 characters");
    // Two digits and the terminator fit because longer values were refused above. Id "58" with
    // "BR" gives "5802BR".
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02zu", length);
    return std::string(id) + digits + std::string(value);
}

std::string pixAsciiUpper(std::string_view input, int max) {
    // After the decomposition the accents are separate marks, which the ASCII filter drops.
    const std::string decomposed = text::stripCombiningMarks(input);
    std::string out;
    for (char c : decomposed) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 126)
            out += (byte >= 'a' && byte <= 'z') ? char(byte - 'a' + 'A') : c;
    }
    if (max < 0)
        max = 0;
    // What is left is ASCII, one byte per character, so cutting bytes cuts whole characters.
    if (out.size() > size_t(max))
        out.resize(size_t(max));
    return out;
}

std::uint16_t crc16CcittFalse(std::string_view bytes) {
    std::uint16_t crc = 0xFFFF;
    for (char c : bytes) {
        // The cast to unsigned stops bytes above 127 from being sign-extended into the other bits.
        crc ^= std::uint16_t(static_cast<unsigned char>(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ 0x1021) : std::uint16_t(crc << 1);
    }
    return crc;
}

std::string pixCrc16(std::string_view text) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "%04X", unsigned(crc16CcittFalse(text)));
    return hex;
}

std::string buildPixPayload(const PixPayee& payee, std::string_view transactionId,
                            std::optional<std::string_view> message) {
    // These fields share the 99 characters of field 26. The first takes 18 and the key's own
    // header 4, so without a message the key can have up to 77.
    std::string account = emvField("00", "br.gov.bcb.pix") + emvField("01", payee.key);
    if (message)
        account += emvField("02", firstCharacters(*message, 40));
    // "6304", the checksum's id and length, must be in place before the sum is taken. A
    // transaction id of "***" is written as "62070503***".
    std::string text = emvField("00", "01") + emvField("26", account) + emvField("52", "0000") +
                       emvField("53", "986") + emvField("58", "BR") +
                       emvField("59", pixAsciiUpper(payee.name, 25)) +
                       emvField("60", pixAsciiUpper(payee.city, 15)) +
                       emvField("62", emvField("05", transactionId)) + "6304";
    return text + pixCrc16(text);
}

} // namespace ritmora::shell

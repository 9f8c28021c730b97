#pragma once
// The PIX "copia e cola" text (BR Code, the EMV merchant-presented QR format) for a voluntary
// donation: no amount, so the payer types it in the bank's app.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::shell {

// The payee, from the build settings.
struct PixPayee {
    std::string key;  // the PIX key as registered (an e-mail address), used as given
    std::string name; // any text; written as plain upper-case ASCII, at most 25 characters
    std::string city; // any text; at most 15 characters
};

// The two-digit id, the value's length in characters as two digits, then the value. Throws
// std::invalid_argument when the id is not two digits or the value is longer than 99
// characters: such a field cannot be written and no bank would read the code.
std::string emvField(std::string_view id, std::string_view value);

// Accents decomposed and dropped with everything else outside printable ASCII (32..126),
// upper-cased, cut to `max` characters: "São João" -> "SAO JOAO".
std::string pixAsciiUpper(std::string_view text, int max);

// CRC-16/CCITT-FALSE (polynomial 0x1021, start 0xFFFF, no reflection, no final XOR) of the
// UTF-8 bytes.
std::uint16_t crc16CcittFalse(std::string_view bytes);

// The same as four upper-case hexadecimal digits: "123456789" -> "29B1".
std::string pixCrc16(std::string_view text);

// The whole payload, ending in "6304" and the CRC of everything before the CRC. The message,
// when given, is cut to 40 characters.
std::string buildPixPayload(const PixPayee& payee, std::string_view transactionId = "***",
                            std::optional<std::string_view> message = std::nullopt);

} // namespace ritmora::shell

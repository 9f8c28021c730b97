/*
 * Pins down the text of a PIX payment code from the inside out: the checksum, one id-length-value
 * field, the accent-free uppercase cut, then the whole payload. Expected strings are spelled out
 * in full, so a change in field order, padding or letter case fails a comparison. The payload
 * tests also take the result apart again with a small parser. They share one constant payee, whose
 * accented name and city send the conversion through the full path.
 */
#include "shell/pix_payload.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace ritmora::shell;

namespace {

// Splits an id-length-value text into its fields, failing the test on a broken length.
std::vector<std::pair<std::string, std::string>> fields(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t pos = 0;
    while (pos < text.size()) {
        EXPECT_LE(pos + 4, text.size()) << text;
        // EXPECT_LE records a failure and carries on, so the loop must stop by itself before
        // substr and stoul meet a cut-off header and throw.
        if (pos + 4 > text.size())
            break;
        // Read as a count of bytes, while emvField writes a count of characters. The two agree
        // only for ASCII, so pass no accented message through this parser.
        const size_t length = std::stoul(text.substr(pos + 2, 2));
        EXPECT_LE(pos + 4 + length, text.size()) << text;
        out.emplace_back(text.substr(pos, 2), text.substr(pos + 4, length));
        pos += 4 + length;
    }
    return out;
}

const PixPayee payee{"doacoes@ritmora.com.br", "José da Conceição", "São Paulo"};

} // namespace

TEST(PixPayload, CrcIsCcittFalse) {
    // The empty text gives the starting value, FFFF, which also shows that nothing is applied to
    // the result at the end.
    const struct {
        const char* text;
        const char* crc;
    } cases[] = {{"123456789", "29B1"}, {"", "FFFF"}, {"A", "B915"}};
    for (const auto& c : cases)
        EXPECT_EQ(pixCrc16(c.text), c.crc) << c.text;
    EXPECT_EQ(crc16CcittFalse("123456789"), 0x29B1);
    // The static example code published for PIX, checksum included.
    const std::string example = "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-"
                                "4266554400005204000053039865802BR5913Fulano de Tal6008BRASILIA"
                                "62070503***6304";
    EXPECT_EQ(pixCrc16(example), "1D3D");
}

TEST(PixPayload, FieldsCountCharactersNotBytes) {
    EXPECT_EQ(emvField("00", "01"), "000201");
    EXPECT_EQ(emvField("59", ""), "5900");
    // "São" is three characters but four bytes in UTF-8, and the length says 03.
    EXPECT_EQ(emvField("02", "São"), "0203São");
    EXPECT_EQ(emvField("62", emvField("05", "***")), "62070503***");
    // Two digits can state at most 99, so 99 characters pass, making 2 + 2 + 99 = 103, and 100
    // throw.
    EXPECT_EQ(emvField("01", std::string(99, 'x')).size(), 103u);
    EXPECT_THROW(emvField("01", std::string(100, 'x')), std::invalid_argument);
    EXPECT_THROW(emvField("1", "x"), std::invalid_argument);
    EXPECT_THROW(emvField("a1", "x"), std::invalid_argument);
}

TEST(PixPayload, AsciiUpperDropsAccentsAndCuts) {
    const struct {
        const char* text;
        int max;
        const char* out;
    } cases[] = {
        {"São João", 25, "SAO JOAO"},
        {"Maria Antonieta de Albuquerque", 25, "MARIA ANTONIETA DE ALBUQU"},
        {"Florianópolis do Sul", 15, "FLORIANOPOLIS D"},
        {"Ação\tÇé ñ", 25, "ACAOCE N"}, // the tab is outside printable ASCII
        {"Straße", 25, "STRAE"},        // "ß" has no decomposition and is dropped
        {"Rádio 📻 Clube", 25, "RADIO  CLUBE"},
        {"abc", 0, ""},
        {"abc", -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pixAsciiUpper(c.text, c.max), c.out) << c.text;
}

TEST(PixPayload, PayloadHasTheFieldsInOrderAndAValidChecksum) {
    const std::string payload = buildPixPayload(payee);
    EXPECT_EQ(payload.substr(0, payload.size() - 4),
              "00020126440014br.gov.bcb.pix0122doacoes@ritmora.com.br520400005303986"
              "5802BR5917JOSE DA CONCEICAO6009SAO PAULO62070503***6304");
    // The checksum covers its own id and length, "6304", and leaves out only its four digits.
    EXPECT_EQ(payload.substr(payload.size() - 4), pixCrc16(payload.substr(0, payload.size() - 4)));

    const auto top = fields(payload);
    std::vector<std::string> ids;
    for (const auto& [id, value] : top)
        ids.push_back(id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"00", "26", "52", "53", "58", "59", "60", "62", "63"}));
    EXPECT_EQ(top.back().second.size(), 4u);
    for (char c : top.back().second)
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << top.back().second;
}

TEST(PixPayload, MessageIsCutToFortyCharacters) {
    const std::string message = "Obrigado pelo apoio ao Ritmora, 73 de toda a turma!";
    const std::string payload = buildPixPayload(payee, "***", message);
    // Index 1 is field 26, whose value is again a list of fields: 18 characters for the "00"
    // entry, 26 for the key and 44 for the cut message, 88 in all.
    const auto account = fields(fields(payload)[1].second);
    ASSERT_EQ(account.size(), 3u);
    EXPECT_EQ(account[0], (std::pair<std::string, std::string>{"00", "br.gov.bcb.pix"}));
    EXPECT_EQ(account[1].second, payee.key);
    EXPECT_EQ(account[2], (std::pair<std::string, std::string>{"02", message.substr(0, 40)}));

    // Cut by characters: an accented letter counts once.
    const std::string accented = buildPixPayload(payee, "***", std::string(39, 'a') + "çé");
    // The 39 letters and "ç" make the 40 that "0240" states. Field 52 must follow at once, which
    // proves that "é" was cut.
    EXPECT_NE(accented.find("0240" + std::string(39, 'a') + "ç52040000"), std::string::npos);

    // A key too long to be written cannot produce a code.
    EXPECT_THROW(buildPixPayload({std::string(80, 'k'), "A", "B"}), std::invalid_argument);
}

/*
 * Appends JSON to one string as the calls arrive, with two flags in place of a stack of open
 * containers. Every element passes through separate(), which decides on the comma. The caller
 * keeps the structure right: a key before each member's value, and a matching end for each begin.
 */
#include "state/json_text_writer.h"

#include <charconv>
#include <cmath>

namespace ritmora::state {
namespace {

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not valid.
std::size_t validSequence(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    unsigned char low = 0x80, high = 0xbf; // allowed range of the second byte
    // Lower leads are refused: 0x80 to 0xbf only continue a sequence, and 0xc0 and 0xc1 could only
    // start overlong forms.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0; // no overlong forms
        if (lead == 0xed)
            high = 0x9f; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;
        if (lead == 0xf4)
            high = 0x8f; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off at the end of the text is never read past.
    if (s.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return length;
}

} // namespace

void JsonTextWriter::separate() {
    // A value that follows its key takes no comma; the flag is used up so the next member gets
    // one.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_)
        out_.push_back(',');
    first_ = false;
}

void JsonTextWriter::open(char bracket) {
    separate();
    out_.push_back(bracket);
    first_ = true;
}

void JsonTextWriter::close(char bracket) {
    out_.push_back(bracket);
    // The closed container is itself an element of its parent, so in [[],1] the 1 gets its comma
    // even though the inner array was empty.
    first_ = false;
}

void JsonTextWriter::key(std::string_view name) {
    // Writing the name as a text value gives it the comma and the escaping. The flag is set only
    // afterwards, or the name itself would use it up.
    value(name);
    out_.push_back(':');
    afterKey_ = true;
}

void JsonTextWriter::value(std::string_view text) {
    separate();
    static constexpr char hex[] = "0123456789abcdef";
    out_.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (const std::size_t n = validSequence(text.substr(i))) {
                out_.append(text.substr(i, n));
                i += n;
            } else {
                // Only one byte is skipped, so valid text right after a bad byte survives; a
                // three-byte character cut to two gives two replacements.
                out_.append("\xef\xbf\xbd");
                ++i;
            }
            continue;
        }
        switch (c) {
        case '"':
            out_.append("\\\"");
            break;
        case '\\':
            out_.append("\\\\");
            break;
        case '\b':
            out_.append("\\b");
            break;
        case '\f':
            out_.append("\\f");
            break;
        case '\n':
            out_.append("\\n");
            break;
        case '\r':
            out_.append("\\r");
            break;
        case '\t':
            out_.append("\\t");
            break;
        default:
            if (c < 0x20) {
                out_.append("\\u00");
                out_.push_back(hex[c >> 4]);
                out_.push_back(hex[c & 0x0f]);
            } else {
                out_.push_back(static_cast<char>(c));
            }
        }
        ++i;
    }
    out_.push_back('"');
}

void JsonTextWriter::value(bool flag) {
    separate();
    out_.append(flag ? "true" : "false");
}

void JsonTextWriter::value(int number) {
    separate();
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    out_.append(buffer, end);
}

void JsonTextWriter::value(double number) {
    separate();
    // This comes before the cast below, which is undefined for NaN and the infinities.
    if (!std::isfinite(number)) {
        out_.append("null");
        return;
    }
    char buffer[32];
    // Below the limit a whole double fits long long exactly: 15.0 gives 15, while 0.5 takes the
    // other branch.
    const auto end =
        number == std::floor(number) && std::fabs(number) < 9.0e15
            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(number)).ptr
            : std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    out_.append(buffer, end);
}

void JsonTextWriter::null() {
    separate();
    out_.append("null");
}

} // namespace ritmora::state

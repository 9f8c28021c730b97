/*
 * Reduces a name to a small ASCII set in one pass, after its combining marks are stripped; the
 * result can be empty.
 */
#include "host/sanitize_file_name.h"

#include "text/unicode_text.h"

namespace ritmora::host {

namespace {

bool isKept(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == ' ';
}

} // namespace

std::string sanitizeFileName(std::string_view name) {
    const std::string plain = text::stripCombiningMarks(name);
    std::string out;
    for (const char c : plain) {
        if (!isKept(c))
            continue;
        // Looks at the output, not the input: "a / b" gives "a b", because the slash is already
        // gone.
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue; // collapses runs and drops leading blanks
        out += c;
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace ritmora::host

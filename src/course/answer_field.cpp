/*
 * Filters typed text byte by byte in one pass, so the bytes of accented UTF-8 letters are dropped
 * rather than converted. One trailing blank survives in phrase mode: " cq  de " becomes "CQ DE ".
 */
#include "course/answer_field.h"

namespace ritmora::course {

std::string filterAnswerField(std::string_view typed, bool phrases) {
    std::string kept;
    kept.reserve(typed.size());
    for (char c : typed) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            kept += c;
        else if (phrases && (c == ' ' || c == '\t') && !kept.empty() && kept.back() != ' ')
            kept += ' ';
    }
    return kept;
}

} // namespace ritmora::course

/*
 * Measures bracket depth in one pass over the raw text, so that only text within the limit reaches
 * the parser.
 */
#include "state/json_reading.h"

#include <nlohmann/json.hpp>

namespace ritmora::state {

bool nestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // In "a\"[" the escaped quote does not end the string, so the bracket after it stays
            // uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // With maxDepth 2, "[[" passes and a third "[" returns true at once, leaving the rest
            // unscanned.
            if (++depth > maxDepth)
                return true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

Json readJsonText(std::string_view text) {
    if (nestsDeeperThan(text, maxJsonDepth))
        return Json(Json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

} // namespace ritmora::state

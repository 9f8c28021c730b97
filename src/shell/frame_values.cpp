/*
 * Matches callsigns after upper-casing the learner's; the administrator's is compared as written.
 */
#include "shell/frame_values.h"

#include "text/unicode_text.h"

namespace ritmora::shell {

bool isAdministrator(std::string_view myCall, std::string_view administratorCall) {
    return !myCall.empty() && text::toUpperFull(myCall) == administratorCall;
}

} // namespace ritmora::shell

/*
 * Turns paddle snapshots and keyer events into short text lines on a given stream.
 */
#include "app/event_printing.h"

namespace ritmora::app {

void printPaddleChange(const audio::PaddleState& before, const audio::PaddleState& after,
                       std::FILE* out) {
    // Each paddle is compared by itself, so a call can print two lines, dot first, or none.
    if (before.dot != after.dot)
        std::fprintf(out, "paddle . %s\n", after.dot ? "down" : "up");
    if (before.dash != after.dash)
        std::fprintf(out, "paddle - %s\n", after.dash ? "down" : "up");
    std::fflush(out);
}

void printKeyerEvent(const audio::KeyerEvent& event, std::FILE* out) {
    switch (event.type) {
    case audio::KeyerEventType::Element:
        std::fprintf(out, "keyer element %c\n", char(event.element));
        break;
    case audio::KeyerEventType::Char:
        std::fputs("keyer char\n", out);
        break;
    case audio::KeyerEventType::Word:
        std::fputs("keyer word\n", out);
        break;
    }
    // A piped stream is normally block-buffered; without the flush a waiting reader would see the
    // line late.
    std::fflush(out);
}

} // namespace ritmora::app

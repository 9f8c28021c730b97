/*
 * Translates stored settings into the audio side's paddle keys and keyer configuration, and writes
 * new key bindings back to the store. It also holds a paddle sink that hands each change to the
 * next sink and can print it, and a printer for keyer events.
 */
#include "app/keying_adapters.h"

namespace ritmora::app {

audio::PaddleKeys SettingsPaddleKeys::paddleKeys() const {
    const state::Settings& settings = *settings_.get();
    return {settings.dotKey, settings.dashKey, settings.swapPaddles};
}

void SettingsPaddleKeys::setPaddleKeys(std::string dotKey, std::string dashKey) {
    // The strings are moved into the settings, so the callback can deliver them only once.
    state::updateSettings(settings_, [&](state::Settings& s) {
        s.dotKey = std::move(dotKey);
        s.dashKey = std::move(dashKey);
    });
}

audio::CwConfig keyerConfigOf(const state::Settings& settings) {
    audio::CwConfig config;
    config.wpm = settings.keyerWpm;
    // Any mode other than A becomes B.
    config.mode =
        settings.mode == state::IambicMode::A ? audio::IambicMode::A : audio::IambicMode::B;
    config.charGapUnits = settings.charGapUnits;
    config.wordGapUnits = settings.wordGapUnits;
    config.toneHz = settings.toneHz;
    config.volume = settings.volume;
    return config;
}

void PaddlePrinter::paddle(morse::Element element, bool down) {
    // The next sink may be null. It is served before the printing, so output never delays the
    // paddle change.
    if (next_)
        next_->paddle(element, down);
    if (print_) {
        std::printf("paddle %c %s\n", char(element), down ? "down" : "up");
        std::fflush(stdout);
    }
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
    std::fflush(out);
}

} // namespace ritmora::app

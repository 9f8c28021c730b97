/*
 * A hold is given back to its engine at most once: moving empties the source, and assignment,
 * destruction and `follow` all let go through `release`.
 */
#include "audio/facade/sound_hold.h"

#include "audio/facade/audio_engine.h"

#include <utility>

namespace ritmora::audio {

SoundHold::SoundHold(AudioEngine& engine)
    : engine_(&engine) {}

SoundHold::SoundHold(SoundHold&& other) noexcept
    : engine_(std::exchange(other.engine_, nullptr)) {}

SoundHold& SoundHold::operator=(SoundHold&& other) noexcept {
    if (this != &other) {
        release();
        engine_ = std::exchange(other.engine_, nullptr);
    }
    return *this;
}

SoundHold::~SoundHold() {
    release();
}

void SoundHold::release() {
    if (AudioEngine* engine = engine_.data()) {
        // Emptied before the call, so a `release` re-entered from `releaseHold` finds nothing to
        // return.
        engine_ = nullptr;
        engine->releaseHold();
    }
}

void SoundHold::follow(AudioEngine* engine, bool wanted) {
    if (!wanted || !engine) {
        release();
        return;
    }
    if (engine_.data() != engine)
        *this = engine->holdSound();
}

} // namespace ritmora::audio

#pragma once
// A screen's word that it can sound: while it holds one, the engine keeps the sound device
// running, so that the first element keyed or played is as prompt as any other. A view model
// takes one from `AudioEngine::holdSound` while its screen is shown and drops it on hide;
// with no hold left, the device rests once the last sound is a while past.
//
// Interface thread only. Move-only; dropping it (or assigning an empty one) lets go.

#include <QPointer>

namespace ritmora::audio {

class AudioEngine;

class SoundHold {
public:
    SoundHold() = default;
    SoundHold(SoundHold&& other) noexcept;
    SoundHold& operator=(SoundHold&& other) noexcept;
    SoundHold(const SoundHold&) = delete;
    SoundHold& operator=(const SoundHold&) = delete;
    ~SoundHold();

    bool holds() const { return !engine_.isNull(); }
    void release();
    // Holds sound on `engine` while `wanted` (and an engine is given), else lets go: what a
    // view model calls whenever its engine or its `active` changes.
    void follow(AudioEngine* engine, bool wanted);

private:
    friend class AudioEngine;
    explicit SoundHold(AudioEngine& engine);

    // The engine may go first (it does at the end of a run): then there is nothing to tell.
    QPointer<AudioEngine> engine_;
};

} // namespace ritmora::audio

#pragma once
// Where text playback reads the learner's listening speeds. The settings store implements
// it; until then the defaults below stand in.

namespace ritmora::audio {

struct ListeningSpeeds {
    virtual ~ListeningSpeeds() = default;
    virtual double listenWpm() const = 0;    // character speed
    virtual double effectiveWpm() const = 0; // overall speed (Farnsworth spacing)
};

struct DefaultListeningSpeeds final : ListeningSpeeds {
    double listenWpm() const override { return 18; }
    double effectiveWpm() const override { return 10; }
};

} // namespace ritmora::audio

#pragma once
// The learner's settings record: identity, speeds and sound, paddle keys, exercise sizes,
// course switches and data-sharing consents. Fields in their stored order; their stored names
// and the ranges of their controls are in the field table (settings_fields.h).

#include <string>

namespace ritmora::state {

// Squeezing both paddles alternates dits and dahs; in mode B the keyer adds one more
// alternate element after the paddles are let go.
enum class IambicMode : unsigned char { A, B };

// How the two keys key: as an iambic keyer (in its mode), an Ultimatic or single-lever keyer, a
// straight key on the dot key, or a bug (automatic dits, dahs by hand). Records from before
// there was a choice read as iambic, in the mode they had.
enum class KeyerStyle : unsigned char { Iambic, Ultimatic, SingleLever, Straight, Bug };

struct Settings {
    double keyerWpm = 15;
    double listenWpm = 18;
    double effectiveWpm = 10;
    double toneHz = 600;
    double volume = 0.5;
    IambicMode mode = IambicMode::B;
    bool swapPaddles = false;
    std::string dotKey = "KeyA";
    std::string dashKey = "KeyC";
    double charGapUnits = 2;
    double wordGapUnits = 5;
    int kochLesson = 1;
    int groupSize = 5;
    int groupCount = 15;
    std::string myCall;
    std::string name;
    bool onboarded = false;
    bool unlockAll = false;
    bool examOpen = false;
    bool autoAdvance = true;
    bool shareUsage = true;
    bool shareRanking = true;
    KeyerStyle keyer = KeyerStyle::Iambic;
    // Band conditions for copying practice (the Koch copy and the listening drill).
    bool bandOn = false;
    double bandSnrDb = 10;
    double bandQsbDepth = 0;
    double bandQsbPeriod = 8; // seconds
    bool bandQrm = false;
    bool bandChirp = false;

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace ritmora::state

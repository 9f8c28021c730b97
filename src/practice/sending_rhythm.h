#pragma once
// Why a learner's sending is hard to read: from the tones they keyed, the lengths of their dits
// and dahs and the three kinds of silence between them, each against the ideal of 1 and 3 units
// for the marks and 1, 3 and 7 units for the gaps within a character, between characters and
// between words. The unit is the learner's own, estimated from the marks, so a straight key sent
// at any speed is measured against itself, and so is the keyer.
//
// Marks are told apart by length (a dah is the longer kind), gaps by the thresholds a copying ear
// uses: under 2 units within a character, under 5 between characters, up to 15 between words;
// longer silences are pauses and are not measured.

#include <optional>
#include <string>
#include <vector>

namespace ritmora::practice {

// One keyed tone, in milliseconds of one clock.
struct KeyedTone {
    double startMs = 0;
    double endMs = 0;
};

// How often each length occurred, in bins of half a unit from 0; the last bin holds every longer
// one.
struct RhythmHistogram {
    static constexpr double binUnits = 0.5;
    static constexpr int binCount = 20;
    std::vector<int> counts = std::vector<int>(binCount, 0);
};

// One kind of mark or gap: how many there were, their mean length in units, the ideal, and how far
// they strayed from it on average (the mean of |length − ideal| / ideal, so a steady error and an
// uneven hand both count).
struct RhythmMeasure {
    int count = 0;
    double meanUnits = 0;
    double idealUnits = 0;
    double deviation = 0;
    RhythmHistogram histogram;
};

enum class RhythmPart { Dah, ElementGap, CharacterGap, WordGap };

struct SendingRhythm {
    double unitMs = 0;   // the learner's own unit
    double ditMs = 0;    // mean dit
    double dahMs = 0;    // mean dah; 0 without dahs
    double dahToDit = 0; // their ratio; 0 without both
    RhythmMeasure dits;  // in units, against 1
    RhythmMeasure dahs;  // in units, against 3
    RhythmMeasure elementGaps;
    RhythmMeasure characterGaps;
    RhythmMeasure wordGaps;
    int score = 0;                   // 0 to 100; 100 for perfectly timed sending
    std::optional<RhythmPart> worst; // the part that strays most, when any strays noticeably
    std::string advice;              // one line in plain Portuguese
};

// None with fewer than four tones: too little to say anything.
std::optional<SendingRhythm> analyzeSendingRhythm(const std::vector<KeyedTone>& tones);

} // namespace ritmora::practice

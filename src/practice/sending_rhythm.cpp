#include "practice/sending_rhythm.h"

#include "text/pt_br_numbers.h"

#include <algorithm>
#include <cmath>

namespace ritmora::practice {

namespace {

constexpr double elementGapLimit = 2; // units: shorter gaps separate the marks of a character
constexpr double characterGapLimit = 5;
constexpr double pauseLimit = 15; // longer silences are pauses, not gaps
// Below this mean deviation a part is timed well enough to say nothing about it.
constexpr double noticeable = 0.1;

void add(RhythmMeasure& measure, double units) {
    ++measure.count;
    measure.meanUnits += units;
    measure.deviation += std::abs(units - measure.idealUnits) / measure.idealUnits;
    const int bin =
        std::min(RhythmHistogram::binCount - 1, int(std::floor(units / RhythmHistogram::binUnits)));
    ++measure.histogram.counts[std::size_t(std::max(0, bin))];
}

void finish(RhythmMeasure& measure) {
    if (measure.count == 0)
        return;
    measure.meanUnits /= measure.count;
    measure.deviation /= measure.count;
}

// Splits mark lengths into the short and the long kind: the threshold that best separates them
// (two-means), or none when every mark is of one kind.
std::optional<double> markThreshold(std::vector<double> lengths) {
    std::sort(lengths.begin(), lengths.end());
    const double shortest = lengths.front();
    const double longest = lengths.back();
    // Marks within 1.6 times of each other are one kind; a dah is about three dits.
    if (longest < 1.6 * shortest)
        return std::nullopt;
    double threshold = (shortest + longest) / 2;
    for (int round = 0; round < 20; ++round) {
        double low = 0, high = 0;
        int lows = 0, highs = 0;
        for (double length : lengths) {
            if (length < threshold) {
                low += length;
                ++lows;
            } else {
                high += length;
                ++highs;
            }
        }
        if (lows == 0 || highs == 0)
            break;
        const double next = (low / lows + high / highs) / 2;
        if (next == threshold)
            break;
        threshold = next;
    }
    return threshold;
}

std::string units(double value) {
    return text::formatDecimal(value, 1, 1);
}

std::string adviceFor(const SendingRhythm& rhythm) {
    if (!rhythm.worst)
        return "Ritmo muito bom: marcas e espaços no tempo certo. Continue assim.";
    const auto line = [](const char* what, const RhythmMeasure& measure, const char* unitWord) {
        const bool isShort = measure.meanUnits < measure.idealUnits;
        return std::string(what) + (isShort ? " estão curtos: " : " estão longos: ") +
               units(measure.meanUnits) + " " + unitWord + " em média; o ideal é " +
               text::formatDecimal(measure.idealUnits, 0, 0) + ".";
    };
    switch (*rhythm.worst) {
    case RhythmPart::Dah: {
        RhythmMeasure ratio;
        ratio.meanUnits = rhythm.dahToDit;
        ratio.idealUnits = 3;
        return line("Seus traços", ratio, "vezes o ponto");
    }
    case RhythmPart::ElementGap:
        return line("Seus espaços dentro das letras", rhythm.elementGaps, "unidades");
    case RhythmPart::CharacterGap:
        return line("Seus espaços entre letras", rhythm.characterGaps, "unidades");
    case RhythmPart::WordGap:
        return line("Seus espaços entre palavras", rhythm.wordGaps, "unidades");
    }
    return {};
}

} // namespace

std::optional<SendingRhythm> analyzeSendingRhythm(const std::vector<KeyedTone>& tones) {
    std::vector<KeyedTone> sorted;
    for (const KeyedTone& tone : tones)
        if (tone.endMs > tone.startMs)
            sorted.push_back(tone);
    if (sorted.size() < 4)
        return std::nullopt;
    std::sort(sorted.begin(), sorted.end(),
              [](const KeyedTone& a, const KeyedTone& b) { return a.startMs < b.startMs; });

    std::vector<double> lengths;
    for (const KeyedTone& tone : sorted)
        lengths.push_back(tone.endMs - tone.startMs);
    const std::optional<double> threshold = markThreshold(lengths);

    // The unit: dits count one, dahs a third each. With marks of one kind only, they are taken
    // as dits unless the gaps say otherwise (a run of dahs keyed with one-unit gaps).
    double ditSum = 0, dahSum = 0;
    int ditCount = 0, dahCount = 0;
    for (double length : lengths) {
        if (threshold && length >= *threshold) {
            dahSum += length;
            ++dahCount;
        } else {
            ditSum += length;
            ++ditCount;
        }
    }
    SendingRhythm rhythm;
    rhythm.unitMs = (ditSum + dahSum / 3) / (ditCount + dahCount);
    rhythm.ditMs = ditCount ? ditSum / ditCount : 0;
    rhythm.dahMs = dahCount ? dahSum / dahCount : 0;
    rhythm.dahToDit = ditCount && dahCount ? rhythm.dahMs / rhythm.ditMs : 0;

    rhythm.dits.idealUnits = 1;
    rhythm.dahs.idealUnits = 3;
    rhythm.elementGaps.idealUnits = 1;
    rhythm.characterGaps.idealUnits = 3;
    rhythm.wordGaps.idealUnits = 7;
    for (double length : lengths)
        add(threshold && length >= *threshold ? rhythm.dahs : rhythm.dits, length / rhythm.unitMs);
    for (std::size_t k = 1; k < sorted.size(); ++k) {
        const double gap = (sorted[k].startMs - sorted[k - 1].endMs) / rhythm.unitMs;
        if (gap < 0 || gap > pauseLimit)
            continue;
        add(gap < elementGapLimit     ? rhythm.elementGaps
            : gap < characterGapLimit ? rhythm.characterGaps
                                      : rhythm.wordGaps,
            gap);
    }
    for (RhythmMeasure* measure :
         {&rhythm.dits, &rhythm.dahs, &rhythm.elementGaps, &rhythm.characterGaps, &rhythm.wordGaps})
        finish(*measure);

    // The dah measure judges the marks: the ratio of dah to dit, which is what the ear hears.
    const double dahDeviation =
        rhythm.dahToDit > 0 ? std::abs(rhythm.dahToDit - 3) / 3 : rhythm.dits.deviation;
    struct Part {
        RhythmPart part;
        int count;
        double deviation;
        double weight;
    };
    const Part parts[] = {
        {RhythmPart::Dah, rhythm.dits.count + rhythm.dahs.count, dahDeviation, 1},
        {RhythmPart::ElementGap, rhythm.elementGaps.count, rhythm.elementGaps.deviation, 1},
        {RhythmPart::CharacterGap, rhythm.characterGaps.count, rhythm.characterGaps.deviation, 1.5},
        {RhythmPart::WordGap, rhythm.wordGaps.count, rhythm.wordGaps.deviation, 1},
    };
    double weighted = 0, weights = 0, worstDeviation = noticeable;
    for (const Part& part : parts) {
        if (part.count == 0)
            continue;
        weighted += part.weight * part.deviation;
        weights += part.weight;
        if (part.deviation >= worstDeviation) {
            worstDeviation = part.deviation;
            rhythm.worst = part.part;
        }
    }
    const double penalty = weights > 0 ? weighted / weights : 0;
    rhythm.score = int(std::lround(100 * std::clamp(1 - penalty, 0.0, 1.0)));
    rhythm.advice = adviceFor(rhythm);
    return rhythm;
}

} // namespace ritmora::practice

/*
 * Builds the random texts, with every choice going through pickIndex. Each draw takes one value
 * from the random source, so the order of draws decides the result: a scripted source gives the
 * same text only while that order stays the same.
 */
#include "practice/text_generators.h"

#include "practice/generator_lists.h"
#include "text/unicode_text.h"

#include <cmath>
#include <stdexcept>

namespace ritmora::practice {

// A value of 0.999 with size 26 gives 25.974, floored to 25. A value of exactly 1 with size 10
// gives 10, which is brought back to 9.
std::size_t pickIndex(std::size_t size, const text::RandomSource& random) {
    if (size == 0)
        throw std::invalid_argument("pickIndex: nothing to pick from");
    const double scaled = std::floor(random() * double(size));
    // Written as a negated comparison because every comparison with NaN is false. Negative values
    // and NaN must not reach the cast below, where their conversion to an unsigned type is
    // undefined.
    if (!(scaled >= 0)) // also catches NaN
        return 0;
    if (scaled >= double(size))
        return size - 1;
    return std::size_t(scaled);
}

std::string_view pickOne(std::span<const std::string_view> list, const text::RandomSource& random) {
    if (list.empty())
        throw std::invalid_argument("pickOne: the list is empty");
    return list[pickIndex(list.size(), random)];
}

std::string randomWords(std::span<const std::string_view> list, int count,
                        const text::RandomSource& random) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += pickOne(list, random);
    }
    return text;
}

std::string randomCallsign(const text::RandomSource& random) {
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string call{pickOne(callsignPrefixes, random)};
    call += char('0' + pickIndex(10, random));
    // pickIndex gives 0 to 2, so the suffix has one to three letters. The length has to be drawn
    // before the letters.
    const std::size_t suffixLength = 1 + pickIndex(3, random);
    for (std::size_t i = 0; i < suffixLength; ++i)
        call += letters[pickIndex(letters.size(), random)];
    return call;
}

// The other station's callsign is drawn before the template, even though its length varies the
// number of values used up.
std::string randomQsoLine(const text::RandomSource& random, std::string_view ownCall) {
    const std::string n = randomCallsign(random);
    const std::string own{ownCall};
    // Each case draws its parts in the order they appear in the line.
    switch (pickIndex(7, random)) {
    case 0:
        return "CQ CQ CQ DE " + n + " " + n + " K";
    case 1:
        return own + " DE " + n + " GM OM TNX FER CALL UR RST 5NN 5NN =";
    case 2: {
        // Each part gets its own variable because C++ doesn't fix the order in which the operands
        // of + are evaluated; drawing inside the return expression could swap the parts. The two
        // names are independent and may be equal.
        const std::string first{pickOne(qsoNames, random)};
        const std::string second{pickOne(qsoNames, random)};
        const std::string city{pickOne(qsoCities, random)};
        return "NAME " + first + " " + second + " = QTH " + city + " = HW CPY? " + own + " DE " +
               n + " KN";
    }
    case 3: {
        const std::string rig{pickOne(qsoRigs, random)};
        // Gives 10 to 100 watts in steps of ten: a random value of 0.5 picks index 5, so 60.
        const std::size_t watts = (1 + pickIndex(10, random)) * 10;
        return "RIG " + rig + " PWR " + std::to_string(watts) + "W = WX SUNNY ES WARM =";
    }
    case 4:
        return "TNX FER FB QSO = 73 ES GL = " + own + " DE " + n + " <SK>";
    case 5:
        return "QRZ? DE " + n + " K";
    // Takes index 6, the last of the seven, and ensures that every path returns a line.
    default:
        return n + " DE " + own + " R TU 5NN BK";
    }
}

// Decoding first keeps a character of several UTF-8 bytes whole. A character that occurs twice in
// the set is twice as likely to be drawn. An empty set throws even when the length is zero.
std::string randomGroup(std::string_view characters, int length, const text::RandomSource& random) {
    const std::u32string pool = text::decodeUtf8(characters);
    if (pool.empty())
        throw std::invalid_argument("randomGroup: no characters to draw from");
    std::u32string group;
    for (int i = 0; i < length; ++i)
        group += pool[pickIndex(pool.size(), random)];
    return text::encodeUtf8(group);
}

} // namespace ritmora::practice

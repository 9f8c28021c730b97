/*
 * Draws stations from a single random source, one property after another. A station starts as
 * foreign or Brazilian, which decides where its call, name and city come from; pitch, speed,
 * strength, reports and serial follow. All draws share one sequence, so adding, removing or
 * reordering one changes every station after it for the same seed. The set of used calls lasts as
 * long as the generator, across single stations and pileups alike.
 */
#include "qso/station_generator.h"

#include "qso/call_signs.h"
#include "qso/signal_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace ritmora::qso {

namespace {

struct City {
    std::string_view name;
    int region; // the digit of the calls there
};

// The region becomes the digit of the call, so it must stay a single digit: a RECIFE station has a
// 7 after its prefix.
constexpr std::array<City, 30> cities{{
    {"RIO DE JANEIRO", 1}, {"NITEROI", 1},        {"VITORIA", 1},      {"SAO PAULO", 2},
    {"CAMPINAS", 2},       {"SANTOS", 2},         {"PORTO ALEGRE", 3}, {"PELOTAS", 3},
    {"CAXIAS DO SUL", 3},  {"BELO HORIZONTE", 4}, {"UBERLANDIA", 4},   {"JUIZ DE FORA", 4},
    {"CURITIBA", 5},       {"FLORIANOPOLIS", 5},  {"LONDRINA", 5},     {"JOINVILLE", 5},
    {"SALVADOR", 6},       {"ARACAJU", 6},        {"MACEIO", 6},       {"RECIFE", 7},
    {"FORTALEZA", 7},      {"NATAL", 7},          {"JOAO PESSOA", 7},  {"TERESINA", 7},
    {"BELEM", 8},          {"MANAUS", 8},         {"SAO LUIS", 8},     {"BRASILIA", 9},
    {"GOIANIA", 9},        {"CUIABA", 9},
}};

constexpr std::array<std::string_view, 32> names{
    "JOAO",  "JOSE",   "ANTONIO", "CARLOS",   "PAULO",    "PEDRO",   "LUCAS",  "MARCOS",
    "LUIZ",  "RAFAEL", "FELIPE",  "BRUNO",    "EDUARDO",  "RICARDO", "SERGIO", "FABIO",
    "MARIA", "ANA",    "JULIANA", "PATRICIA", "FERNANDA", "ADRIANA", "CAMILA", "BEATRIZ",
    "VITOR", "TIAGO",  "RENATO",  "ANDRE",    "GUSTAVO",  "DANIEL",  "HELENA", "LUCIA"};

constexpr std::array<std::string_view, 12> foreignNames{"JOHN",  "BOB",    "MIKE",  "TOM",
                                                        "HANS",  "PIERRE", "JUAN",  "CARLOS",
                                                        "KENJI", "PETER",  "LUIGI", "MARIO"};

constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Wraps the array in a span explicitly, since the item type cannot be deduced from an array passed
// straight to a span parameter.
template <typename T, std::size_t N>
const T& pickFrom(SeededRandom& random, const std::array<T, N>& items) {
    return random.pick(std::span<const T>(items));
}

} // namespace

StationGenerator::StationGenerator(std::uint64_t seed, BandSetting band)
    : random_(seed)
    , band_(band) {}

// Builds whole calls until one is new. A rejected call has already used up its draws, so the retry
// continues further along the sequence. A null prefix means a Brazilian call, which takes its
// digit from region_; a foreign one draws any digit from 0 to 9.
std::string StationGenerator::nextCall(const ForeignPrefix* foreign) {
    for (;;) {
        std::string call;
        if (foreign) {
            call = std::string(foreign->prefix);
            call += char('0' + random_.between(0, 9));
        } else {
            call = std::string(random_.pick(brazilianPrefixes()));
            call += char('0' + region_);
        }
        // Most calls have two or three letters after the digit; a few only one.
        const int length = random_.chance(0.08) ? 1 : random_.between(2, 3);
        for (int i = 0; i < length; ++i)
            call += letters[random_.below(letters.size())];
        // The insertion both tests and reserves the call, so it cannot come up again.
        if (used_.insert(call).second)
            return call;
    }
}

Station StationGenerator::next() {
    Station station;
    station.foreign = random_.chance(band_.foreignShare);
    if (station.foreign) {
        const ForeignPrefix& country = random_.pick(foreignPrefixes());
        station.call = nextCall(&country);
        station.name = std::string(pickFrom(random_, foreignNames));
        station.city = std::string(country.city);
    } else {
        const City& city = pickFrom(random_, cities);
        // Must be set before nextCall, which reads it for the digit; otherwise the call would
        // carry the region of an earlier station.
        region_ = city.region;
        station.call = nextCall(nullptr);
        station.name = std::string(pickFrom(random_, names));
        station.city = std::string(city.name);
    }
    // Pitches a listener can tell apart, within a receiver's passband around the learner's.
    station.pitchHz = std::round(band_.pitchHz + random_.between(-6, 6) * 25.0);
    // At a band speed of 20 this gives 18 to 23 wpm; the floor of 5 matters only for slow
    // settings, where 6 could otherwise fall to 4.
    station.wpm = std::max(5.0, band_.wpm + random_.between(-2, 3));
    station.strengthDb = -double(random_.between(0, 24));
    station.heardAs = signalReport(station.strengthDb, band_.snrDb);
    // How the learner's signal arrives there: the same band, a strength of its own.
    station.reportSent = signalReport(-double(random_.between(0, 24)), band_.snrDb);
    station.serial = random_.between(1, 400);
    return station;
}

// Counts outside the range are pulled in: 0 gives one station, 20 gives eight. A pitch less than
// 20 Hz from an earlier caller's moves up by 40 until it is clear of all of them: with callers at
// 600 and 650, a new 600 goes to 640, still too close to 650, and settles at 680. Since it only
// rises, the search ends, though the result may lie above the range next() draws from.
std::vector<Station> StationGenerator::pileup(int count) {
    count = std::clamp(count, 1, 8);
    std::vector<Station> stations;
    stations.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        Station station = next();
        // No two callers on one pitch: a pileup is told apart by ear.
        while (std::any_of(stations.begin(), stations.end(), [&](const Station& other) {
            return std::abs(other.pitchHz - station.pitchHz) < 20;
        }))
            station.pitchHz += 40;
        stations.push_back(station);
    }
    return stations;
}

} // namespace ritmora::qso

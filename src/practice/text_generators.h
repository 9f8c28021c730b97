#pragma once
// Endless short texts for the sending practice: words from the lists, random callsigns,
// lines of a typical contact and random character groups. Pure apart from the random source.

#include "text/random_source.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ritmora::practice {

// The callsign used in place of the learner's when they have none.
inline constexpr std::string_view defaultOwnCall = "QQ4ZTK";

// floor(random() * size), kept inside [0, size) even if a source strays to 1 or below 0.
// Throws std::invalid_argument when size is 0.
std::size_t pickIndex(std::size_t size, const text::RandomSource& random);

// The element at index floor(random() * length). Throws std::invalid_argument on an empty list.
std::string_view pickOne(std::span<const std::string_view> list, const text::RandomSource& random);

// `count` independent picks joined by single blanks; repeats are possible, and a count of
// zero or less gives the empty text.
std::string randomWords(std::span<const std::string_view> list, int count,
                        const text::RandomSource& random);

// A prefix from the list, one digit and one to three letters, drawn in that order: PY0A for a
// source that always returns 0, VU9ZZZ for one that always returns 0.999.
std::string randomCallsign(const text::RandomSource& random);

// A line of a typical contact. The other station's callsign is drawn first, then one of seven
// templates, then that template's own parts from left to right. "=" is sent as BT.
std::string randomQsoLine(const text::RandomSource& random,
                          std::string_view ownCall = defaultOwnCall);

// `length` characters (code points) drawn uniformly and independently from `characters`.
// A length of zero or less gives the empty text; throws std::invalid_argument when
// `characters` is empty.
std::string randomGroup(std::string_view characters, int length, const text::RandomSource& random);

} // namespace ritmora::practice

/*
 * Sets aside stored text that could not be used, under a key made of a prefix, the original key
 * and a UTC time stamp. keepDamagedCopy first looks for an identical copy, then picks a free name,
 * writes the text and confirms it by reading it back.
 */
#include "state/damaged_copy.h"

#include "state/store_keys.h"

#include <cstdio>

namespace ritmora::state {

std::string damagedCopyKey(std::string_view key, std::chrono::system_clock::time_point at) {
    using namespace std::chrono;
    // Floor, unlike a plain cast, also gives a valid time of day for moments before the epoch.
    const auto seconds = floor<std::chrono::seconds>(at);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss time(seconds - day);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02uT%02d%02d%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    std::string name(keys::damagedPrefix);
    name += key;
    name += '.';
    name += stamp;
    return name;
}

std::optional<DamagedCopy> keepDamagedCopy(KeyValueStore& storage, std::string_view key,
                                           std::string_view text,
                                           std::chrono::system_clock::time_point at) {
    std::string ownPrefix(keys::damagedPrefix);
    ownPrefix += key;
    // The closing dot keeps a key from matching copies of a longer key that starts the same way.
    ownPrefix += '.';
    // Storing the same damaged text twice returns the first copy, flagged false because nothing
    // was written.
    for (const std::string& existing : storage.keys())
        if (existing.starts_with(ownPrefix) && storage.get(existing) == text)
            return DamagedCopy{existing, false};

    const std::string base = damagedCopyKey(key, at);
    std::string target = base;
    // Two different texts within one second share a stamp; the second gets "-2", so no earlier
    // copy is overwritten.
    for (int n = 2; storage.get(target); ++n)
        target = base + "-" + std::to_string(n);
    // A reported success is not enough: the text must read back unchanged, otherwise the caller
    // gets no copy.
    if (!storage.set(target, text) || storage.get(target) != text)
        return std::nullopt;
    return DamagedCopy{target, true};
}

} // namespace ritmora::state

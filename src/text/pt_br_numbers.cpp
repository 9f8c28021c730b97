#include "text/pt_br_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ritmora::text {

namespace {

std::string groupDigits(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i != 0 && (n - i) % 3 == 0)
            out += '.';
        out += digits[i];
    }
    return out;
}

} // namespace

std::string formatGroupedInteger(std::int64_t value) {
    // Through the unsigned magnitude so the smallest value has a positive counterpart.
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    const std::string grouped = groupDigits(std::to_string(magnitude));
    return negative ? "-" + grouped : grouped;
}

std::string formatDecimal(double value, int minFraction, int maxFraction) {
    maxFraction = std::clamp(maxFraction, 0, 15);
    minFraction = std::clamp(minFraction, 0, maxFraction);
    if (!std::isfinite(value))
        return "–"; // the dashboard's sign for a figure it does not have

    // The shortest decimal text that reads back as the value, so 2.25 rounds up to 2.3 like
    // the written number does, not down like its binary neighbour would under printf.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (error != std::errc())
        return "–";
    const std::string text(buffer, end);
    const size_t dot = text.find('.');
    std::string digits = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);

    const bool roundUp = int(fraction.size()) > maxFraction && fraction[size_t(maxFraction)] >= '5';
    fraction.resize(size_t(maxFraction), '0');
    if (roundUp) {
        std::string all = digits + fraction;
        int i = int(all.size()) - 1;
        for (; i >= 0 && all[size_t(i)] == '9'; --i)
            all[size_t(i)] = '0';
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[size_t(i)];
        digits = all.substr(0, all.size() - fraction.size());
        fraction = all.substr(all.size() - fraction.size());
    }
    while (int(fraction.size()) > minFraction && fraction.back() == '0')
        fraction.pop_back();

    const bool zero =
        std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; }) &&
        std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += groupDigits(digits);
    if (!fraction.empty())
        out += "," + fraction;
    return out;
}

} // namespace ritmora::text

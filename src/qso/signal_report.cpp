#include "qso/signal_report.h"

#include <algorithm>
#include <cmath>

namespace ritmora::qso {

namespace {

// A quiet band still has some noise: this far below a full-strength signal.
constexpr double quietBandSnrDb = 40;

} // namespace

std::string signalReport(double strengthDb, std::optional<double> bandSnrDb) {
    const double snr = bandSnrDb.value_or(quietBandSnrDb) + std::min(strengthDb, 0.0);
    const int readability = snr >= 6 ? 5 : snr >= 0 ? 4 : 3;
    // -9 dB and below reads S3, every 3 dB more one S unit, up to S9.
    const int strength = std::clamp(3 + int(std::floor((snr + 9) / 3)), 3, 9);
    return std::to_string(readability) + std::to_string(strength) + "9";
}

std::string contestReport(const std::string& report) {
    std::string cut = report;
    std::replace(cut.begin(), cut.end(), '9', 'N');
    return cut;
}

} // namespace ritmora::qso

#include "course/progress_texts.h"

#include <algorithm>
#include <cmath>

namespace ritmora::course {

// Beyond this many seconds (285 million years) a duration is shown as this one: the hours
// must fit the integer they are converted to, whatever a damaged record holds.
constexpr double longestShownSeconds = 9.0e15;

std::string formatDuration(double seconds) {
    const double s =
        std::isfinite(seconds) && seconds > 0 ? std::min(seconds, longestShownSeconds) : 0;
    long long hours = (long long)(std::floor(s / 3600));
    long long minutes = (long long)(std::floor((s - double(hours) * 3600) / 60 + 0.5));
    // 59.5 minutes or more round up to a full hour rather than showing "60min".
    if (minutes >= 60) {
        hours += 1;
        minutes -= 60;
    }
    if (hours >= 1)
        return std::to_string(hours) + "h " + std::to_string(minutes) + "min";
    return std::to_string(minutes) + " min";
}

const std::map<std::string, std::string, std::less<>>& sessionKindLabels() {
    static const std::map<std::string, std::string, std::less<>> labels{
        {"koch", "Cópia Koch"}, {"trilha", "Trilha"}, {"transmissao", "Transmissão"}};
    return labels;
}

std::string sessionKindLabel(std::string_view kind) {
    const auto& labels = sessionKindLabels();
    const auto it = labels.find(kind);
    return it == labels.end() ? std::string(kind) : it->second;
}

} // namespace ritmora::course

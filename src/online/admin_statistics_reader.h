#pragma once
// Reads the body of the service's statistics answer into an AdminStatistics, checking every
// field it uses: the right JSON type, present where the dashboard needs it, counts whole and
// between 0 and 2^53, scores within their scales. The body comes from the network, so anything
// can arrive; what does not fit is refused as a whole with the first field found wrong, and
// the dashboard says so instead of showing figures it cannot trust.

#include "online/admin_statistics.h"

#include <optional>
#include <string>
#include <string_view>

namespace ritmora::online {

struct AdminStatisticsProblem {
    enum class Kind {
        notJson,    // the body is not JSON at all
        tooDeep,    // lists and objects nested deeper than any answer needs
        notObject,  // JSON, but not an object
        missing,    // a required field is absent (or null)
        wrongType,  // a field of another JSON type, or a count with a fraction
        outOfRange, // a negative or huge count, a score outside its scale
    };
    Kind kind = Kind::notJson;
    // Where, in the answer's own names: "totals.online", "people[2].installs"; empty for the
    // body as a whole.
    std::string field;

    friend bool operator==(const AdminStatisticsProblem&, const AdminStatisticsProblem&) = default;
};

struct AdminStatisticsReading {
    std::optional<AdminStatistics> statistics; // none when the answer was refused
    AdminStatisticsProblem problem;            // why, when it was
};

AdminStatisticsReading readAdminStatistics(std::string_view body);

// The Portuguese note the dashboard shows for a refused answer.
std::string adminStatisticsProblemText(const AdminStatisticsProblem& problem);

} // namespace ritmora::online

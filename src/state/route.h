#pragma once
// Which screen the application frame shows, and for the stage screen which stage: a plain
// record. Its stored form and its store are in route_store.h.

#include <optional>
#include <string>

namespace ritmora::state {

struct Route {
    std::string screen = "trilha";
    std::optional<std::string> stageId; // only with screen "etapa"

    friend bool operator==(const Route&, const Route&) = default;
};

} // namespace ritmora::state

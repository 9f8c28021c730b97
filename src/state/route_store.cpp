/*
 * Holds the current route in memory and mirrors it to storage as JSON text. Construction reads it
 * back, and navigate swaps in a new record before writing and notifying, so a subscriber calling
 * `get` sees the new route.
 */
#include "state/route_store.h"

#include "state/json_fields.h"
#include "state/json_reading.h"
#include "state/store_keys.h"

namespace ritmora::state {

Route routeFromText(const std::optional<std::string>& text) {
    if (!text)
        return {};
    const Json stored = readJsonText(*text);
    if (!stored.is_object())
        return {};
    const Json* screen = fieldOf(stored, "screen");
    if (!screen || !screen->is_string())
        return {};
    return {screen->get<std::string>(), readOptionalString(stored, "stageId")};
}

std::string routeToText(const Route& route) {
    Json j = Json::object();
    j["screen"] = route.screen;
    if (route.stageId)
        j["stageId"] = *route.stageId;
    // With `replace`, invalid UTF-8 in an id becomes a replacement character; the default handler
    // would throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

RouteStore::RouteStore(KeyValueStore& storage)
    : storage_(&storage)
    , current_(std::make_shared<const Route>(routeFromText(storage.get(keys::route)))) {}

void RouteStore::navigate(Route route) {
    current_ = std::make_shared<const Route>(std::move(route));
    storage_->set(keys::route, routeToText(*current_));
    listeners_.notify();
}

} // namespace ritmora::state

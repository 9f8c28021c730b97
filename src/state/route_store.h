#pragma once
// The screen the application frame shows, kept under "cw.route" so the program reopens where
// the learner left it. Screen and stage ids are not checked here.

#include "state/key_value_store.h"
#include "state/route.h"
#include "util/subscriber_list.h"

#include <memory>
#include <optional>
#include <string>

namespace ritmora::state {

// Reads a stored route: a JSON object whose `screen` is text is taken as stored (with its
// `stageId` when that is text); anything else gives the default route.
Route routeFromText(const std::optional<std::string>& text);
std::string routeToText(const Route& route); // only `screen` and `stageId` are written

class RouteStore {
public:
    using Value = std::shared_ptr<const Route>;

    explicit RouteStore(KeyValueStore& storage); // reads the stored route once
    RouteStore(const RouteStore&) = delete;
    RouteStore& operator=(const RouteStore&) = delete;

    const Value& get() const { return current_; }
    util::SubscriberList<>::Unsubscribe subscribe(util::SubscriberList<>::Listener listener) {
        return listeners_.subscribe(std::move(listener));
    }

    // Replaces the route whole, writes it and calls every subscriber, also when the route is
    // the current one. Scrolling the content back to its top is the frame's part.
    void navigate(Route route);

private:
    KeyValueStore* storage_;
    Value current_;
    util::SubscriberList<> listeners_;
};

} // namespace ritmora::state

/*
 * Posts a usage ping when the schedule starts, at interval ticks while the window is visible, when
 * the window is shown, and when myCall changes. Each of these goes through sendPing, which checks
 * consent and onboarding anew, so the schedule can keep running while sharing is off. Replies are
 * ignored.
 */
#include "online/client/usage_ping.h"

#include "online/service_bodies.h"
#include "state/install_id.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace ritmora::online {

void sendPing(const OnlineContext& context) {
    const state::Settings& settings = *context.stores().settings.get();
    if (!isInstalledApp() || !settings.shareUsage || !settings.onboarded)
        return;
    const std::string id = state::installId(context.persistent());
    context.client.postJson(QStringLiteral("/ping"),
                            pingBody(id, settings.myCall, context.version, platformName()), nullptr,
                            [](const ServiceReply&) {});
}

namespace {

struct PingSchedule {
    OnlineContext context;
    std::string lastCall;
    std::unique_ptr<timing::Wait> tick;
    WindowVisibility::Unsubscribe stopShown;
    state::SettingsStore::Unsubscribe stopSettings;

    void armTick() {
        tick = context.timers->after(pingIntervalMs, [this] {
            if (context.visibility.visible())
                sendPing(context);
            armTick();
        });
    }
};

} // namespace

std::function<void()> startUsagePing(const OnlineContext& context) {
    // Placed in its final storage before armTick and the subscriptions capture its address.
    auto schedule = std::make_shared<PingSchedule>(PingSchedule{context, {}, {}, {}, {}});
    PingSchedule* s = schedule.get();
    state::SettingsStore& settings = context.stores().settings;
    s->lastCall = settings.get()->myCall;
    sendPing(s->context);
    s->armTick();
    s->stopShown = context.visibility.onShown([s] { sendPing(s->context); });
    s->stopSettings = settings.subscribe([s, &settings] {
        // Subscribers hear of other settings too; only a different myCall sends a ping.
        const std::string& call = settings.get()->myCall;
        if (call == s->lastCall)
            return;
        s->lastCall = call;
        sendPing(s->context);
    });
    // This closure owns the schedule, so it must be kept until it is called.
    return [schedule] {
        schedule->tick.reset();
        schedule->stopShown();
        schedule->stopSettings();
    };
}

} // namespace ritmora::online

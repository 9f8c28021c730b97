#pragma once
// What the online tests share: a real HTTPS server on loopback, a learner over a fresh SQLite
// file, the client pointed at the server (trusting its authority only), timers run by hand and
// a window whose visibility the test sets.

#include "build_settings.h"
#include "course/curriculum.h"
#include "manual_timers.h"
#include "online/client/online_context.h"
#include "online/client/ranking_service.h"
#include "state/learner_state.h"
#include "state/memory_key_value_store.h"
#include "state/settings_store.h"
#include "test_server.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace ritmora::testing {

struct OnlineFixture {
    TestServer& server;
    QTemporaryDir dir;
    std::unique_ptr<state::LearnerState> learner =
        state::openLearnerState(dir.filePath(QStringLiteral("ritmora.sqlite3")).toStdString());
    online::ServiceClient client{server.baseUrl()};
    state::MemoryKeyValueStore perRun;
    online::WindowVisibility visibility;
    ManualTimers timers;
    double randomValue = 0.0;
    online::OnlineContext context{client,
                                  *learner,
                                  perRun,
                                  visibility,
                                  &timers,
                                  [this] { return randomValue; },
                                  online::fixedUtcOffset(std::chrono::hours(-3)),
                                  build::version};
    // The trail of the learner's settings, built anew on each call.
    online::RankingService::Trail trail = [this] {
        const state::Settings& settings = *learner->stores->settings.get();
        return std::make_shared<const std::vector<course::Stage>>(
            course::buildStages(settings.myCall, settings.name));
    };

    explicit OnlineFixture(TestServer& testServer)
        : server(testServer) {
        server.clear();
        server.answerAll(Answer{});
        client.setSslConfiguration(server.trustingConfiguration());
        client.setTimeoutMs(1500);
    }

    state::SettingsStore& settings() { return learner->stores->settings; }
    void patch(const std::function<void(state::Settings&)>& change) {
        state::updateSettings(settings(), change);
    }
    void onboard(const std::string& call = "PY2XYZ", const std::string& name = "Ana Maria") {
        patch([&](state::Settings& s) {
            s.onboarded = true;
            s.myCall = call;
            s.name = name;
        });
    }
    // Until every request sent has been answered (or has failed).
    bool settle() {
        return QTest::qWaitFor([this] { return client.pendingRequests() == 0; }, 10000);
    }
};

} // namespace ritmora::testing

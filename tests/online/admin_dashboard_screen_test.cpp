// The dashboard in the real program, over a real HTTPS server on loopback: the content area
// keeps the screen once made, and the screen stops when the maker goes elsewhere and fetches
// the figures again, at once, on the way back.

#include "admin_statistics_sample.h"
#include "app/app_composition.h"
#include "audio/device/null_output.h"
#include "build_settings.h"
#include "online/client/admin_stats.h"
#include "online/qml/admin_view_model.h"
#include "online/service_bodies.h"
#include "state/settings_store.h"
#include "test_server.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace ritmora;
using namespace ritmora::testing;

namespace {

// Matches both method and path, so requests to other addresses of the server leave the count
// alone.
std::size_t statsRequests(const TestServer& server) {
    std::size_t n = 0;
    for (const Received& r : server.received())
        if (r.method == "POST" && r.path == "/api/admin/stats")
            ++n;
    return n;
}

} // namespace

// Qt Test runs the private slots as tests. The server is a member, so it outlives the program that
// each test builds as a local.
class AdminDashboardScreenTest : public QObject {
    Q_OBJECT

    TestServer server;

private slots:
    // A failure here makes Qt Test skip the test functions, which could do nothing without the
    // server.
    void initTestCase() { QVERIFY(server.ok()); }

    void leavingTheDashboardStopsItAndComingBackFetchesAtOnce() {
        // Declared before the composition, so the folder is removed after the program using its
        // database is gone.
        QTemporaryDir dir;
        app::AppComposition c(
            *qGuiApp,
            std::filesystem::path(dir.filePath(QStringLiteral("ritmora.sqlite3")).toStdU16String()),
            [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
                return std::make_unique<audio::NullOutput>();
            });
        state::updateSettings(c.learnerState().stores->settings, [](state::Settings& s) {
            s.onboarded = true;
            s.myCall = build::administratorCallsign;
            s.name = "Ana";
        });
        c.serviceClient().setBaseUrl(server.baseUrl());
        c.serviceClient().setSslConfiguration(server.trustingConfiguration());
        server.clear();
        server.answerAll(Answer{200, online::serialise(sampleAdminStatistics())});
        // The profile, server address and key are all set before the interface loads.
        online::setAdminKey(c.onlineServices().context(), QStringLiteral("chave"));
        QQuickWindow* window = c.loadInterface();
        QVERIFY(window);
        auto& route = c.learnerState().stores->route;

        route.navigate({"admin", std::nullopt});
        // A QPointer turns null when its object is destroyed, so a new view model at the same
        // address could not pass for the kept one.
        QPointer<ritmora::online::AdminViewModel> vm;
        // The macro runs the event loop and tries again, giving the screen time to appear.
        QTRY_VERIFY((vm = c.frame()->findChild<ritmora::online::AdminViewModel*>()) != nullptr);
        QTRY_VERIFY(vm->hasStats());
        QVERIFY(vm->active());
        QCOMPARE(statsRequests(server), 1u);

        route.navigate({"trilha", std::nullopt});
        QTRY_VERIFY(!vm->active());
        // Kept, not made anew.
        QCOMPARE(c.frame()->findChild<ritmora::online::AdminViewModel*>(), vm.data());

        route.navigate({"admin", std::nullopt});
        QTRY_VERIFY(vm->active());
        // One more request than before: coming back fetches once, within the macro's waiting time.
        QTRY_COMPARE(statsRequests(server), 2u);
        QCOMPARE(c.frame()->findChild<ritmora::online::AdminViewModel*>(), vm.data());
    }
};

// Creates the application object that qGuiApp refers to.
QTEST_MAIN(AdminDashboardScreenTest)
#include "admin_dashboard_screen_test.moc"

// The real program against the maker's real service (ritmora-service on loopback, HTTPS with a
// certificate made for the run, its own SQLite store), driven by clicks and typing in its
// window as a learner drives it, and read back as a screen reader reads it (accessible names):
// after the welcome the usage ping reaches the service's store; the ranking shows the
// learner's own row as the service numbered it; the survey's answer is stored with its month;
// the administrator with the right key sees the learner online, and with a wrong one
// "Senha incorreta.".

#include "app/app_composition.h"
#include "audio/device/null_output.h"
#include "build_settings.h"
#include "manual_timers.h"
#include "online/client/service_client.h"
#include "online/client/usage_ping.h"
#include "online/qml/online_services.h"
#include "real_service.h"
#include "state/install_id.h"
#include "state/settings_store.h"

#include <QAccessible>
#include <QDateTime>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ritmora;
using ritmora::testing::RealService;

namespace {

const QString adminKey = QStringLiteral("chave do Olavo 73");

QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Whether the item and every item above it is visible: what is on view.
bool onView(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    return true;
}

void collectItems(QQuickItem* item, QList<QQuickItem*>& into) {
    for (QQuickItem* child : item->childItems()) {
        into.append(child);
        collectItems(child, into);
    }
}

// The program, as started by a learner, against the service.
struct Program {
    QTemporaryDir dir;
    app::AppComposition c{
        *qGuiApp,
        std::filesystem::path(dir.filePath(QStringLiteral("ritmora.sqlite3")).toStdU16String()),
        [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
            return std::make_unique<audio::NullOutput>();
        }};
    QQuickWindow* window = nullptr;

    explicit Program(const RealService& service) {
        c.serviceClient().setBaseUrl(service.baseUrl());
        c.serviceClient().setSslConfiguration(service.trustingConfiguration());
    }
    state::LearnerStores& stores() { return *c.learnerState().stores; }
    std::string installId() { return state::installId(*c.learnerState().persistent); }

    bool show() {
        window = c.loadInterface();
        if (!window)
            return false;
        window->resize(1440, 1000);
        window->show();
        window->requestActivate();
        return QTest::qWaitForWindowActive(window);
    }

    QList<QQuickItem*> items() {
        QList<QQuickItem*> all;
        collectItems(window->contentItem(), all);
        return all;
    }
    QQuickItem* named(const QString& objectName) {
        for (QQuickItem* item : items())
            if (item->objectName() == objectName && onView(item))
                return item;
        return nullptr;
    }
    // The item on view that a screen reader reads by this name.
    QQuickItem* read(const QString& name, const char* type = nullptr) {
        for (QQuickItem* item : items())
            if (onView(item) && (!type || item->inherits(type)) && accessibleName(item) == name)
                return item;
        return nullptr;
    }
    // Whether an item on view reads as `text`, or a text on view shows it.
    bool shows(const QString& text) {
        for (QQuickItem* item : items())
            if (onView(item) &&
                (accessibleName(item).contains(text) ||
                 (item->inherits("QQuickText") && item->property("text").toString() == text)))
                return true;
        return false;
    }
    void click(QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }
    // One key press a character, each carrying its character (accented ones too).
    void type(const QString& text) {
        for (const QChar c : text) {
            const ushort code = c.toUpper().unicode();
            const auto key = code < 0x80 ? Qt::Key(code) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, window, key, QString(c), Qt::NoModifier);
        }
    }
};

// The month a survey answer belongs to, in Brasília's time, as the service counts months.
std::string currentMonth() {
    return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString("yyyy-MM").toStdString();
}

} // namespace

class ServiceEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RealService> service;

private slots:
    void init() {
        service = std::make_unique<RealService>(QStringLiteral(SERVICE_PROGRAM), adminKey);
        QVERIFY2(service->ok(), qPrintable(service->failure()));
    }
    void cleanup() { service.reset(); }

    void aNewLearnerIsSeenByTheService() {
        // The online schedules' minutes pass by hand; the wall clock is today's. Made first,
        // so that the program's waits go before them.
        testing::ManualTimers minutes;
        minutes.setWallStart(std::chrono::system_clock::now());
        Program p(*service);
        p.c.onlineServices().context().timers = &minutes;
        QVERIFY(p.show());

        // The welcome: the callsign typed in lower case, the first name, Enter, then the
        // paddle test skipped.
        QQuickItem* callsign = nullptr;
        QTRY_VERIFY((callsign = p.named("callsignField")) != nullptr);
        p.click(callsign);
        p.type("pu2abc");
        QQuickItem* name = p.named("nameField");
        QVERIFY(name);
        p.click(name);
        p.type("Ana Lima");
        QTest::keyClick(p.window, Qt::Key_Return);
        QQuickItem* skip = nullptr;
        QTRY_VERIFY((skip = p.named("skipButton")) != nullptr);
        QVERIFY(service->installation(p.installId()) == std::nullopt);
        p.click(skip);
        QTRY_VERIFY(p.stores().settings.get()->onboarded);

        // The welcome done, the next minute's ping reaches the service's store: this
        // installation, with its callsign, this build's version and the system.
        const std::string id = p.installId();
        minutes.advance(online::pingIntervalMs);
        QTRY_VERIFY_WITH_TIMEOUT(service->installation(id).has_value(), 10000);
        const auto stored = *service->installation(id);
        QCOMPARE(stored.callsign, "PU2ABC");
        QCOMPARE(stored.version, build::version);
        QCOMPARE(stored.os, online::platformName());

        // The ranking, chosen in the sidebar: the learner's own row, numbered by the service
        // (the only row, so first) and marked as theirs.
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = p.read("Ranking", "QQuickAbstractButton")) != nullptr);
        p.click(entry);
        QTRY_VERIFY_WITH_TIMEOUT(p.shows("1º, PU2ABC, você"), 15000);
        QTRY_COMPARE(service->rankingCallsign(id).value_or("none"), "PU2ABC");
        QVERIFY(p.read("Todos os alunos"));

        // The survey, when it asks: 9 chosen, a comment typed, "Enviar".
        p.c.onlineServices().survey().ask();
        QQuickItem* nine = nullptr;
        QTRY_VERIFY((nine = p.read("9", "QQuickAbstractButton")) != nullptr);
        p.click(nine);
        QQuickItem* comment = nullptr;
        QTRY_VERIFY((comment = [&]() -> QQuickItem* {
                        for (QQuickItem* item : p.items())
                            if (item->inherits("QQuickTextEdit") && onView(item))
                                return item;
                        return nullptr;
                    }()) != nullptr);
        p.click(comment);
        p.type("Treino no ônibus");
        p.click(p.read("Enviar", "QQuickAbstractButton"));
        QTRY_VERIFY(p.shows("TU 73"));
        QTRY_VERIFY_WITH_TIMEOUT(!service->surveyAnswers(id).empty(), 10000);
        const auto answers = service->surveyAnswers(id);
        QCOMPARE(answers.size(), 1u);
        QCOMPARE(answers[0].score, 9);
        QCOMPARE(answers[0].comment, "Treino no ônibus");
        QCOMPARE(answers[0].month, currentMonth());
    }

    void theAdministratorSeesTheLearnerOnline() {
        std::string learnerId;
        {
            // A learner's run, its ping sent once the window shows.
            Program learner(*service);
            state::updateSettings(learner.stores().settings, [](state::Settings& s) {
                s.onboarded = true;
                s.myCall = "PY2XYZ";
                s.name = "Bia";
            });
            QVERIFY(learner.show());
            learnerId = learner.installId();
            QTRY_VERIFY_WITH_TIMEOUT(service->installation(learnerId).has_value(), 10000);
        }

        // The maker's own run, which shares no usage of its own: the dashboard's key form.
        Program maker(*service);
        state::updateSettings(maker.stores().settings, [](state::Settings& s) {
            s.onboarded = true;
            s.myCall = build::administratorCallsign;
            s.name = "Olavo";
            s.shareUsage = false;
        });
        maker.stores().route.navigate({"admin", std::nullopt});
        QVERIFY(maker.show());
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = maker.read("Senha de administrador", "QQuickTextInput")) != nullptr);

        maker.click(field);
        maker.type("chave errada");
        QTest::keyClick(maker.window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(maker.shows("Senha incorreta."), 15000);
        QVERIFY(!maker.shows("Online agora"));

        maker.click(field);
        QTest::keyClick(maker.window, Qt::Key_A, Qt::ControlModifier);
        maker.type(adminKey);
        QTest::keyClick(maker.window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(maker.shows("Online agora: 1, 1 indicativo"), 15000);
        QVERIFY(maker.shows("PY2XYZ"));
        QVERIFY(!maker.shows("Senha incorreta."));
    }
};

QTEST_MAIN(ServiceEndToEndTest)
#include "service_end_to_end_test.moc"

// The Qt side of the stores: properties read the store, setters write it, and every change of
// the store reaches QML as one `changed` signal.

#include "state/bridge/learner_settings.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/bridge/store_states.h"
#include "state/learner_state.h"
#include "state/settings_fields.h"
#include "state/settings_json.h"
#include "temp_dir.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>

// Drives the bridge objects over a real database and compares the same value from several sides:
// the Qt property, the store behind it and, where restarts matter, the file opened a second time.
// A test builds its bridge over a store in `state_`, usually spies on `changed`, then writes on
// one side and reads on the other. No event loop runs between write and check, so changes have to
// arrive synchronously. Importing the plugin here links the static QML module in, which the inline
// QML test needs for its `import Ritmora.State`.
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)

using namespace ritmora::state;

class StateBridgeTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls `init` before and `cleanup` after each test function, so a test starts from a
    // new database and sees nothing an earlier one wrote.
    void init() {
        dir_ = std::make_unique<testing::TempDir>();
        state_ = openLearnerState(dir_->db());
    }
    void cleanup() {
        // The state goes first because its database file lies in the directory released next.
        state_.reset();
        dir_.reset();
    }

    void settingsPropertiesReadTheStore() {
        updateSettings(state_->stores->settings, [](Settings& s) {
            s.myCall = "PY2XYZ";
            s.volume = 0.375;
            s.kochLesson = 7;
        });
        ritmora::state::LearnerSettings settings(state_->stores->settings);
        QCOMPARE(settings.property("myCall").toString(), QStringLiteral("PY2XYZ"));
        QCOMPARE(settings.property("volume").toDouble(), 0.375);
        QCOMPARE(settings.property("kochLesson").toInt(), 7);
        // Nothing above wrote these three, so they show the defaults of a new database.
        QCOMPARE(settings.property("keyerWpm").toDouble(), 15.0);
        QCOMPARE(settings.property("dotKey").toString(), QStringLiteral("KeyA"));
        QCOMPARE(settings.property("shareRanking").toBool(), true);
    }

    void settingsSettersWriteOneFieldEach() {
        ritmora::state::LearnerSettings settings(state_->stores->settings);
        QSignalSpy changed(&settings, &ritmora::state::LearnerSettings::changed);
        // `setProperty` returns true only for a declared property. For an unknown name it adds a
        // dynamic property and returns false, so the check also catches a missing or misspelt one.
        QVERIFY(settings.setProperty("name", QStringLiteral("José")));
        QVERIFY(settings.setProperty("swapPaddles", true));
        QCOMPARE(changed.count(), 2);
        Settings expected;
        expected.name = "José";
        expected.swapPaddles = true;
        // Comparing the whole record, not just the two fields, shows that neither setter touched
        // anything else.
        QCOMPARE(*state_->stores->settings.get(), expected);
        QCOMPARE(settings.revision(), 2);
        // Read back from the file by the next run.
        QCOMPARE(openLearnerState(dir_->db())->stores->settings.get()->name, std::string("José"));
    }

    // Each field of the settings table is a QML property of its type; writing it changes that
    // field alone, in the store and in the file.
    void everySettingsFieldIsAProperty() {
        ritmora::state::LearnerSettings settings(state_->stores->settings);
        const QMetaObject* meta = settings.metaObject();
        int fields = 0;
        // The generic lambda is instantiated per row type, which lets `if constexpr` pick a branch
        // by rule. A failing QVERIFY or QCOMPARE returns from the lambda only, so the loop goes on
        // to the next row.
        forEachField(fieldsOf<Settings>, [&](const auto& row) {
            using Row = std::remove_cvref_t<decltype(row)>;
            using T = typename Row::Value;
            ++fields;
            // The copy takes an explicit length and QByteArray adds the terminating zero that
            // `indexOfProperty` relies on.
            const QByteArray name(row.name.data(), qsizetype(row.name.size()));
            const int index = meta->indexOfProperty(name.constData());
            QVERIFY2(index >= 0, name.constData());
            const QMetaProperty property = meta->property(index);
            // A copy taken before the write. Rows already visited keep their changed values, so
            // the expectation has to start from here and not from the defaults.
            const Settings before = *state_->stores->settings.get();
            const T current = before.*row.member;

            // Another value the field's control could set.
            QVariant other;
            if constexpr (std::is_same_v<typename Row::Rule, NumberRange>) {
                // Takes the upper limit, or the lower one when the field is already at the upper:
                // a lesson of 1 becomes 40, a lesson of 40 becomes the minimum. The cast to T
                // keeps an int field's variant an int.
                other = QVariant(T(current == T(row.rule.max) ? row.rule.min : row.rule.max));
            } else if constexpr (std::is_same_v<typename Row::Rule, StoredNames>) {
                // The enum value doubles as an index into the names. The modulo wraps the last one
                // to the first: with two names, 1 gives (1 + 1) % 2 = 0.
                const auto next = (std::size_t(current) + 1) % row.rule.names.size();
                other = QString::fromUtf8(row.rule.names[next].data(),
                                          qsizetype(row.rule.names[next].size()));
            } else if constexpr (std::is_same_v<T, bool>) {
                other = !current;
            } else {
                other = QString::fromStdString(current + "X");
            }
            // `write` would convert between numeric types without complaint, so the exact type is
            // checked separately.
            QCOMPARE(property.metaType(), other.metaType());
            QVERIFY(property.write(&settings, other));
            QCOMPARE(property.read(&settings), other);

            Json expected = settingsToJson(before);
            // Integer fields also go in as double; the JSON type compares numbers by value, so
            // 40.0 equals 40.
            if constexpr (std::is_same_v<T, bool>)
                expected[row.name] = other.toBool();
            else if (other.metaType() == QMetaType::fromType<QString>())
                expected[row.name] = other.toString().toStdString();
            else
                expected[row.name] = other.toDouble();
            QVERIFY(settingsToJson(*state_->stores->settings.get()) == expected);
            QVERIFY(settingsToJson(*openLearnerState(dir_->db())->stores->settings.get()) ==
                    expected);
        });
        // `propertyOffset` is the number of inherited properties, such as `objectName`. The
        // difference is what the class itself declares, so a property without a row in the table
        // fails here.
        QCOMPARE(fields, meta->propertyCount() - meta->propertyOffset());
    }

    // Values a binding could compute: out of range or not a number at all.
    void propertiesKeepNumbersWithinTheirRanges() {
        ritmora::state::LearnerSettings settings(state_->stores->settings);
        // True means that the property was written, not that the value was kept: 0 ends as 5 and
        // 1000000000 as 40. NaN has no nearest limit to move to, yet the tone still reads back as
        // a finite 600.
        QVERIFY(settings.setProperty("keyerWpm", 0));
        QVERIFY(settings.setProperty("kochLesson", 1000000000));
        QVERIFY(settings.setProperty("toneHz", std::nan("")));
        QVERIFY(settings.setProperty("volume", qInf()));
        QCOMPARE(settings.keyerWpm(), 5.0);
        QCOMPARE(settings.kochLesson(), 40);
        QCOMPARE(settings.toneHz(), 600.0);
        QCOMPARE(settings.volume(), 0.5);
        settings.setMode(QStringLiteral("A"));
        QVERIFY(state_->stores->settings.get()->mode == IambicMode::A);
        QCOMPARE(settings.mode(), QStringLiteral("A"));
    }

    void settingsUpdateTakesSeveralFieldsInOneChange() {
        ritmora::state::LearnerSettings settings(state_->stores->settings);
        QSignalSpy changed(&settings, &ritmora::state::LearnerSettings::changed);
        // `mode` gets a number where a name is expected. That entry does not stop the two speeds
        // from being stored, and the mode reads as B afterwards.
        settings.update({{QStringLiteral("listenWpm"), 8},
                         {QStringLiteral("effectiveWpm"), 8},
                         {QStringLiteral("mode"), 3}});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state_->stores->settings.get()->listenWpm, 8.0);
        QCOMPARE(state_->stores->settings.get()->effectiveWpm, 8.0);
        QVERIFY(state_->stores->settings.get()->mode == IambicMode::B);
    }

    void storeChangesReachEveryObserver() {
        ritmora::state::ProgressState progress(state_->stores->progress);
        ritmora::state::ExamState exam(state_->stores->exam);
        ritmora::state::RankingState ranking(state_->stores->ranking);
        QSignalSpy progressChanged(&progress, &ritmora::state::ProgressState::changed);
        QSignalSpy examChanged(&exam, &ritmora::state::ExamState::changed);
        QSignalSpy rankingChanged(&ranking, &ritmora::state::RankingState::changed);

        // `auto` holds its own copy, so the later comparison is not the record against itself.
        const auto before = progress.record();
        recordSession(state_->stores->progress,
                      {"2026-12-20T05:00:00.000Z", "koch", "Lição 1", 1, 18, 10, 90});
        QCOMPARE(progressChanged.count(), 1);
        QVERIFY(progress.record() != before);
        QCOMPARE(progress.property("seconds").toDouble(), 90.0);
        QCOMPARE(progress.property("sessionCount").toInt(), 1);

        QCOMPARE(exam.property("hasCertificate").toBool(), false);
        saveCertificate(state_->stores->exam, {"RIT-1", "Ana", "", "d", 0.9, 0.9, "0.7.1"});
        QCOMPARE(examChanged.count(), 1);
        QCOMPARE(exam.property("hasCertificate").toBool(), true);

        // `set` takes a function from the current value to the next. Copying first keeps the other
        // fields of the cache.
        state_->stores->ranking.set([](const RankingCache& r) {
            RankingCache next = r;
            next.rows = {RankingRow{.pos = 1}, RankingRow{.pos = 2}};
            return next;
        });
        QCOMPARE(rankingChanged.count(), 1);
        QCOMPARE(ranking.property("rowCount").toInt(), 2);
        // Still 1 after the exam and ranking changes: a store notifies its own observers only.
        QCOMPARE(progressChanged.count(), 1);
    }

    void routeNavigatesAndAnnounces() {
        ritmora::state::RouteState route(state_->stores->route);
        QSignalSpy changed(&route, &ritmora::state::RouteState::changed);
        QCOMPARE(route.screen(), QStringLiteral("trilha"));
        // Invoked by name, as QML does, which works only while `navigate` is known to the
        // meta-object.
        QVERIFY(QMetaObject::invokeMethod(&route, "navigate",
                                          Q_ARG(QString, QStringLiteral("etapa")),
                                          Q_ARG(QString, QStringLiteral("alfabeto"))));
        QCOMPARE(route.property("screen").toString(), QStringLiteral("etapa"));
        QCOMPARE(route.property("stageId").toString(), QStringLiteral("alfabeto"));
        route.navigate(QStringLiteral("etapa"), QStringLiteral("alfabeto"));
        // The second call went to the place already shown and still signalled, so repeated
        // navigation is not filtered out.
        QCOMPARE(changed.count(), 2);
        route.navigate(QStringLiteral("progresso"));
        QCOMPARE(route.stageId(), QString());
        // With no stage given, the stored text leaves the stage out instead of writing an empty
        // one.
        QCOMPARE(*state_->persistent->get("cw.route"), std::string(R"({"screen":"progresso"})"));
    }

    void listenSpeedBringsTheEffectiveSpeedDown() {
        ritmora::state::LearnerSettings settings(state_->stores->settings);
        QSignalSpy changed(&settings, &ritmora::state::LearnerSettings::changed);
        // Both speeds move in one change, hence a single signal. Raising the listening speed to 20
        // afterwards leaves the effective speed at 8; the pull works downwards only.
        settings.setListenWpm(8);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(settings.effectiveWpm(), 8.0);
        settings.setListenWpm(20);
        QCOMPARE(settings.effectiveWpm(), 8.0);
        QCOMPARE(settings.listenWpm(), 20.0);
    }

    // QML bindings over the bridge follow the stores, and QML writes reach them.
    void qmlBindingsFollowTheStores() {
        // Declared before the engine and the view, so it is destroyed after them and the bindings
        // never outlive the object they read.
        ritmora::state::LearnerStateBridge bridge(*state_->stores);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Ritmora.State
            Item {
                required property LearnerStateBridge learner
                property real wpm: learner.settings.keyerWpm
                property string screen: learner.route.screen
                property int sessions: learner.progress.sessionCount
                function speedUp() { learner.settings.keyerWpm = wpm + 1 }
            })",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // `learner` is a required property, so it must be supplied during creation; setting it
        // afterwards would be too late.
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{QStringLiteral("learner"), QVariant::fromValue(&bridge)}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        QCOMPARE(view->property("wpm").toDouble(), 15.0);
        QCOMPARE(view->property("screen").toString(), QStringLiteral("trilha"));

        // These three changes bypass the bridge and go straight to the stores, so the view can
        // learn of them only through the signals.
        updateSettings(state_->stores->settings, [](Settings& s) { s.keyerWpm = 25; });
        state_->stores->route.navigate({"prova", std::nullopt});
        recordSession(state_->stores->progress, {"d", "koch", "Lição 1", 1, 18, 10, 9});
        QCOMPARE(view->property("wpm").toDouble(), 25.0);
        QCOMPARE(view->property("screen").toString(), QStringLiteral("prova"));
        QCOMPARE(view->property("sessions").toInt(), 1);

        // A full round trip: the function reads 25 from the binding, writes 26 through the bridge,
        // and the store's signal brings 26 back. It assigns to the setting and not to `wpm`, which
        // would have replaced the binding.
        QVERIFY(QMetaObject::invokeMethod(view.get(), "speedUp"));
        QCOMPARE(state_->stores->settings.get()->keyerWpm, 26.0);
        QCOMPARE(view->property("wpm").toDouble(), 26.0);
    }

    void aDestroyedObserverStopsListening() {
        auto settings = std::make_unique<ritmora::state::LearnerSettings>(state_->stores->settings);
        settings.reset();
        // Would call into the destroyed object if it were still subscribed.
        updateSettings(state_->stores->settings, [](Settings& s) { s.onboarded = true; });
        // Confirms that the change really went through, so the notification step ran without the
        // destroyed object.
        QVERIFY(state_->stores->settings.get()->onboarded);
    }

private:
    // Declared before `state_`: members are destroyed in reverse order, which repeats the order
    // used in `cleanup`.
    std::unique_ptr<testing::TempDir> dir_;
    std::unique_ptr<LearnerState> state_;
};

// A core application is enough, since the `Item` is created without a window. The `.moc` include
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(StateBridgeTest)
#include "state_bridge_test.moc"

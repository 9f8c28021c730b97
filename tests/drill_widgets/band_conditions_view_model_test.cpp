// The band conditions panel's opening: closed whenever it is made, whether the conditions
// are on or off, opened by turning them on, and never closed by turning them off.

#include "drill_widgets/qml/band_conditions_view_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_stores.h"
#include "state/memory_key_value_store.h"
#include "state/settings_store.h"

#include <QSignalSpy>
#include <QTest>

using namespace ritmora;
using drill_widgets::BandConditionsViewModel;

// Each test builds its own chain as locals, from storage up to the view model, so they are
// destroyed in reverse and the view model goes before what it points to.
class BandConditionsViewModelTest : public QObject {
    Q_OBJECT

private slots:
    void newLearnerSeesItClosedAndOff() {
        state::MemoryKeyValueStore storage;
        state::LearnerStores stores(storage);
        state::LearnerStateBridge bridge(stores);
        BandConditionsViewModel vm;
        vm.setLearner(&bridge);
        QVERIFY(!vm.on());
        QVERIFY(!vm.expanded());
    }

    void closedOnEachScreenEvenWhenOn() {
        state::MemoryKeyValueStore storage;
        state::LearnerStores stores(storage);
        // Written before the bridge and the view model exist, so the view model meets the
        // conditions already on. Only a switch made through setOn opens the panel, not finding
        // them on.
        state::updateSettings(stores.settings, [](state::Settings& s) { s.bandOn = true; });
        state::LearnerStateBridge bridge(stores);
        BandConditionsViewModel vm;
        vm.setLearner(&bridge);
        QVERIFY(vm.on());
        QVERIFY(!vm.expanded());
    }

    void turningOnOpensAndTurningOffKeepsItOpen() {
        state::MemoryKeyValueStore storage;
        state::LearnerStores stores(storage);
        state::LearnerStateBridge bridge(stores);
        BandConditionsViewModel vm;
        vm.setLearner(&bridge);
        QSignalSpy opened(&vm, &BandConditionsViewModel::expandedChanged);

        vm.setOn(true);
        QVERIFY(vm.expanded());
        QCOMPARE(opened.count(), 1);
        // The switch is also written to the stored settings, not just kept in the view model.
        QVERIFY(stores.settings.get()->bandOn);

        vm.setOn(false);
        QVERIFY(vm.expanded());
        // Still one signal: turning off neither closes the panel nor announces it again.
        QCOMPARE(opened.count(), 1);

        // Closing needs this separate call.
        vm.setExpanded(false);
        QVERIFY(!vm.expanded());
        QVERIFY(!stores.settings.get()->bandOn);
    }

    void closingByHandLeavesTheConditionsOn() {
        state::MemoryKeyValueStore storage;
        state::LearnerStores stores(storage);
        state::LearnerStateBridge bridge(stores);
        BandConditionsViewModel vm;
        vm.setLearner(&bridge);
        vm.setOn(true);
        // The two states are independent in this direction too: hiding the panel must not switch
        // off conditions the learner chose.
        vm.setExpanded(false);
        QVERIFY(vm.on());
        QVERIFY(stores.settings.get()->bandOn);
        QVERIFY(!vm.expanded());
    }
};

QTEST_GUILESS_MAIN(BandConditionsViewModelTest)
#include "band_conditions_view_model_test.moc"

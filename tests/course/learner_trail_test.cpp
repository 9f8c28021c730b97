// The learner's trail over a learner on a real SQLite file, read by the course's screens: it
// is built once however many screens read it, built again once for a new callsign or name and
// never for another setting, and every screen shows the new trail at once.

#include "course/curriculum.h"
#include "course/drills/goal_panel_view_model.h"
#include "course/personal/personal_stage_view_model.h"
#include "course/qml/learner_trail.h"
#include "course/qml/stage_view_model.h"
#include "course/qml/trail_map_view_model.h"
#include "manual_timers.h"
#include "test_learner.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace ritmora;
using course::LearnerTrail;

class LearnerTrailTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestLearner> learner;
    testing::ManualTimers timers;
    int builds = 0;
    LearnerTrail* trail = nullptr;

    QStringList mapTitles(const course::TrailMapViewModel& map) {
        QStringList titles;
        for (const course::TrailStep& step : map.map().stages)
            titles << QString::fromStdString(step.title);
        return titles;
    }

private slots:
    void init() {
        learner = std::make_unique<testing::TestLearner>();
        learner->settle([](state::Settings& s) {
            s.onboarded = true;
            s.name = "Ana";
        });
        builds = 0;
        // Made before any screen, as the application makes it.
        trail = new LearnerTrail(
            *learner->bridge()->settings(),
            [this](std::string_view call, std::string_view name) {
                ++builds;
                return course::buildStages(call, name);
            },
            learner->bridge());
    }
    void cleanup() { learner.reset(); }

    // Every reader reaches the one trail of its learner.
    void everyReaderReachesTheSameTrail() {
        QCOMPARE(&LearnerTrail::of(*learner->bridge()), trail);
        testing::TestLearner other;
        LearnerTrail& theirs = LearnerTrail::of(*other.bridge());
        QVERIFY(&theirs != trail);
        QCOMPARE(&LearnerTrail::of(*other.bridge()), &theirs);
        QCOMPARE(theirs.stages(), course::buildStages("", ""));
        QCOMPARE(theirs.find("abreviacoes")->id, course::bonusStage().id);
        QVERIFY(!theirs.find("indicativo"));
    }

    void oneBuildForEveryScreenAndOnePerNewCallsignOrName() {
        course::TrailMapViewModel map;
        map.setLearner(learner->bridge());
        personal::PersonalStageViewModel callStage;
        callStage.setTimers(timers);
        callStage.setStageId("indicativo");
        callStage.setNextStageId("nome");
        callStage.setLearner(learner->bridge());
        personal::PersonalStageViewModel nameStage;
        nameStage.setTimers(timers);
        nameStage.setStageId("nome");
        nameStage.setLearner(learner->bridge());
        course::StageViewModel stage;
        stage.setTimers(timers);
        stage.setLearner(learner->bridge());
        stage.setStageId("numeros");
        drills::GoalPanelViewModel goals;
        goals.setLearner(learner->bridge());
        goals.setStageId("nome");
        goals.setItems({"ANA"});
        QSignalSpy changed(trail, &LearnerTrail::changed);

        QCOMPARE(builds, 1);
        QVERIFY(!callStage.valid());
        QCOMPARE(nameStage.item(), "ANA");
        QCOMPARE(stage.title(), QString::fromStdString(course::numerosStage().title));
        QCOMPARE(goals.rows().value(0).goal, course::buildStages("", "Ana")[2].goal.rx);
        QVERIFY(!mapTitles(map).contains(
            QString::fromStdString(course::buildStages("PU2ABC", "Ana")[2].title)));

        // Another setting and a new record: the same trail.
        learner->settle([](state::Settings& s) { s.keyerWpm = 25; });
        state::recordItemResult(learner->progressStore(), "alfabeto", "E", state::Direction::Rx,
                                true);
        QCOMPARE(builds, 1);
        QCOMPARE(changed.count(), 0);

        learner->settle([](state::Settings& s) { s.myCall = "pu2abc"; });
        QCOMPARE(builds, 2);
        QCOMPARE(changed.count(), 1);
        QVERIFY(callStage.valid());
        QCOMPARE(callStage.item(), "PU2ABC");
        QVERIFY(callStage.hasNext());
        QVERIFY(mapTitles(map).contains(
            QString::fromStdString(course::buildStages("PU2ABC", "Ana")[2].title)));
        QCOMPARE(map.map().stages.size(), std::size_t(7));
        QCOMPARE(stage.title(), QString::fromStdString(course::numerosStage().title));

        learner->settle([](state::Settings& s) { s.name = "José Carlos"; });
        QCOMPARE(builds, 3);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(nameStage.item(), "JOSE");
        QCOMPARE(map.map().stages.size(), std::size_t(7));

        // Back to an invalid callsign: the stage goes from the trail and from its screen.
        learner->settle([](state::Settings& s) { s.myCall = "PU"; });
        QCOMPARE(builds, 4);
        QVERIFY(!callStage.valid());
        QCOMPARE(map.map().stages.size(), std::size_t(6));
    }

    // A reader that hears of the settings change before the trail does still reads the new
    // trail, and the trail is still built once.
    void aReaderAheadOfTheTrailReadsTheNewOne() {
        testing::TestLearner other;
        std::vector<std::string> seen;
        QObject::connect(
            other.bridge()->settings(), &state::StoreObserver::changed, other.bridge(), [&] {
                for (const course::Stage& s : LearnerTrail::of(*other.bridge()).stages())
                    seen.push_back(s.id);
            });
        QSignalSpy changed(&LearnerTrail::of(*other.bridge()), &LearnerTrail::changed);
        other.settle([](state::Settings& s) { s.myCall = "PU2ABC"; });
        QVERIFY(std::find(seen.begin(), seen.end(), "indicativo") != seen.end());
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(LearnerTrailTest)
#include "learner_trail_test.moc"

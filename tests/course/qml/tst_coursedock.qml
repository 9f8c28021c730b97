pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ritmora.Course
import Ritmora.CourseTesting

// The dock's reset over the stage screen's targets: a lesson clears its own items, the whole
// stage every item, and the stage screen hears which it was.
Item {
    id: page
    width: 900
    height: 600

    // Outlives the dock, whose switch reads the learner's settings to the end.
    LearnerFixture {
        id: fixture
    }

    Component {
        id: stageComponent
        StageViewModel {}
    }

    Component {
        id: dockComponent
        CourseDock {
            y: 400
            width: 900
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "CourseDock"
        when: windowShown

        function test_aLessonClearsItsItemsAndTheWholeStageEverything() {
            fixture.completeStage("alfabeto")
            const stage = createTemporaryObject(stageComponent, page,
                                                {stageId: "alfabeto", learner: fixture.learner})
            verify(stage.selectBlock(1))
            const dock = createTemporaryObject(dockComponent, page, {
                learner: fixture.learner, stageId: "alfabeto", targets: stage.dockTargets})
            const spy = createTemporaryObject(spyComponent, page,
                                              {target: dock, signalName: "resetDone"})
            compare(stage.stageProgress, 1)

            dock.openMenu()
            dock.choose(dock.targets[0])
            dock.confirm()
            compare(spy.count, 1)
            verify(!spy.signalArguments[0][0].wholeStage)
            verify(stage.blocks[0].done)
            verify(!stage.blocks[1].done)
            verify(stage.blocks[2].done)

            dock.openMenu()
            dock.choose(dock.targets[1])
            dock.confirm()
            compare(spy.count, 2)
            verify(spy.signalArguments[1][0].wholeStage)
            compare(stage.stageProgress, 0)
        }
    }
}

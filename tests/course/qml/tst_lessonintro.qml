pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ritmora.Course
import Ritmora.CourseTesting

// A lesson's introduction over a real stage's cards: its items in pairs, each once, and a
// lesson of an odd number of items ends with one alone.
Item {
    id: page
    width: 900
    height: 900

    Component {
        id: fixtureComponent
        LearnerFixture {}
    }

    Component {
        id: stageComponent
        StageViewModel {}
    }

    Component {
        id: introComponent
        LessonIntroPanel {
            width: 500
        }
    }

    TestCase {
        name: "LessonIntroPanel"
        when: windowShown

        // The item buttons on view, in reading order.
        function shownButtons(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child.itemText !== undefined)
                    found.push(child)
                else
                    shownButtons(child, found)
            }
            return found
        }

        function introOf(stageId, block) {
            const fixture = createTemporaryObject(fixtureComponent, page)
            fixture.completeStage(stageId)
            const stage = createTemporaryObject(stageComponent, page,
                                                {stageId: stageId, learner: fixture.learner})
            verify(stage.selectBlock(block))
            const intro = createTemporaryObject(introComponent, page, {items: stage.cards})
            verify(intro)
            waitForRendering(intro)
            return intro
        }

        function test_eachItemShowsOnceAndAnOddOneEndsAlone_data() {
            return [
                {tag: "letters I M A N", stageId: "alfabeto", block: 1,
                 texts: ["I", "M", "A", "N"]},
                {tag: "the farewell, three codes", stageId: "codigos", block: 5,
                 texts: ["73", "CUL", "GL"]},
            ]
        }
        function test_eachItemShowsOnceAndAnOddOneEndsAlone(data) {
            const intro = introOf(data.stageId, data.block)
            const buttons = shownButtons(intro, [])
            compare(buttons.map(b => b.itemText), data.texts)
            // The last of an odd lesson takes the whole row.
            if (data.texts.length % 2 === 1) {
                const last = buttons[buttons.length - 1]
                verify(last.width > buttons[0].width)
            }
        }
    }
}

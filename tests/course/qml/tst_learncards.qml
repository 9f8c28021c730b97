pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Ritmora.Audio
import Ritmora.Course
import Ritmora.CourseTesting

// The learning cards' keys on a real stage's cards: Enter moves on unless a modifier other
// than Shift is held, the arrows move one card whatever has the focus, and Enter on the last
// card leaves the cards.
Item {
    id: page
    width: 1100
    height: 1000

    Component {
        id: fixtureComponent
        LearnerFixture {}
    }

    Component {
        id: stageComponent
        StageViewModel {}
    }

    Component {
        id: cardsComponent
        LearnCards {
            width: page.width
            player: TextPlayer {}
        }
    }

    TestCase {
        name: "LearnCards"
        when: windowShown

        function make() {
            const fixture = createTemporaryObject(fixtureComponent, page)
            const stage = createTemporaryObject(stageComponent, page,
                                                {stageId: "alfabeto", learner: fixture.learner})
            // Audio is not needed for the keys: no engine, so nothing sounds.
            const cards = createTemporaryObject(cardsComponent, page,
                                                {audio: null, cards: stage.cards})
            verify(cards)
            cards.forceActiveFocus()
            return cards
        }

        function test_enterMovesOnWithoutCtrlAltOrMeta() {
            const cards = make()
            const spy = createTemporaryObject(signalSpyComponent, page,
                                              {target: cards, signalName: "next"})
            compare(cards.viewModel.index, 0)
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            keyClick(Qt.Key_Return, Qt.AltModifier)
            compare(cards.viewModel.index, 0)
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            compare(cards.viewModel.index, 1)
            keyClick(Qt.Key_Left)
            compare(cards.viewModel.index, 0)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(cards.viewModel.index, 1)
            compare(spy.count, 0)
            keyClick(Qt.Key_Enter)
            compare(spy.count, 1)
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}

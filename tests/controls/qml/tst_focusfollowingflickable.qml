import QtQuick
import QtTest
import Ritmora.Controls

// The focus-following flickable scrolls the focused item into view, keeps its margin, shows the
// top of an item taller than itself and leaves alone an item that already fills it.
Item {
    id: page
    width: 400
    height: 400

    Component {
        id: flickComponent
        FocusFollowingFlickable {
            property alias first: first
            property alias last: last
            property alias tall: tall
            width: 300
            height: 200
            contentHeight: column.implicitHeight
            revealMargin: 10

            Column {
                id: column
                width: parent.width
                Rectangle { id: first; width: 100; height: 40; activeFocusOnTab: true }
                Item { width: 1; height: 600 }
                Rectangle { id: last; width: 100; height: 40; activeFocusOnTab: true }
                Rectangle { id: tall; width: 100; height: 500; activeFocusOnTab: true }
            }
        }
    }

    TestCase {
        name: "FocusFollowingFlickable"
        when: windowShown

        function make() {
            const flick = createTemporaryObject(flickComponent, page, {})
            verify(flick)
            return flick
        }

        function test_scrolls_down_and_back_up_to_the_focus() {
            const flick = make()
            flick.last.forceActiveFocus()
            // The item's bottom (640 + 40) and the margin at the view's bottom edge.
            compare(flick.contentY, 640 + 40 + 10 - 200)
            flick.first.forceActiveFocus()
            compare(flick.contentY, 0)
        }

        function test_shows_the_top_of_a_tall_item_and_leaves_it_once_it_fills_the_view() {
            const flick = make()
            flick.tall.forceActiveFocus()
            compare(flick.contentY, 680 - 10)
            // Scrolled within the item, by the page keys say: nothing pulls the view back.
            flick.contentY = 800
            flick.height = 180
            wait(0)
            compare(flick.contentY, 800)
        }

        function test_looks_again_once_the_view_has_shrunk() {
            const flick = make()
            flick.last.forceActiveFocus()
            flick.height = 120
            tryCompare(flick, "contentY", 640 + 40 + 10 - 120)
        }
    }
}

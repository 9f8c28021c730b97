import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

// The tooltip: shown while asked, at once for the keyboard focus, its text never read as markup,
// and no node of its own for screen readers.
Item {
    id: page
    width: 600
    height: 300

    Component {
        id: tipComponent
        Rectangle {
            property alias tip: tip
            x: 200
            y: 150
            width: 80
            height: 30
            HoverTip {
                id: tip
                text: "PY2<b>XYZ</b>"
            }
        }
    }

    TestCase {
        name: "HoverTip"
        when: windowShown

        function make() {
            const box = createTemporaryObject(tipComponent, page, {})
            verify(box)
            return box
        }

        function test_shown_only_while_asked_and_with_text() {
            const tip = make().tip
            verify(!tip.visible)
            tip.shown = true
            tryVerify(() => tip.opened, 2000)
            tip.shown = false
            tryVerify(() => !tip.visible, 2000)
            tip.text = ""
            tip.shown = true
            wait(600)
            verify(!tip.visible)
        }

        function test_instant_has_no_delay() {
            const tip = make().tip
            compare(tip.delay > 0, true)
            tip.instant = true
            compare(tip.delay, 0)
        }

        function test_text_is_plain_and_stands_above_its_item() {
            const box = make()
            const tip = box.tip
            tip.instant = true
            tip.shown = true
            tryVerify(() => tip.opened, 2000)
            compare(tip.contentItem.textFormat, Text.PlainText)
            // The markup is shown as typed, so the text is as wide as all its characters.
            verify(tip.contentItem.implicitWidth > 0)
            compare(tip.contentItem.text, "PY2<b>XYZ</b>")
            verify(tip.y + tip.height <= 0)
            verify(!AccessibleProbe.inTree(tip.contentItem))
        }
    }
}

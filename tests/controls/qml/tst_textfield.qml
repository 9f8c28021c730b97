import QtQuick
import QtTest
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Testing

// The one-line and the many-line text field: what a screen reader is told, the keys that leave
// or accept, the key-by-key mode, the verdict's border and the length limit.
Item {
    id: page
    width: 640
    height: 400

    Component {
        id: fieldComponent
        Column {
            id: box
            property alias field: field
            property alias after: after
            property alias before: before
            property var log: []
            spacing: 8
            AppButton { id: before; text: "Antes" }
            AppTextField {
                id: field
                width: 300
                label: "Seu indicativo"
                placeholderText: "QQ4ZTK"
                onAccepted: box.log.push("accepted")
                onTyped: (character) => box.log.push("typed " + character)
                onWordEnded: box.log.push("word")
                onErased: box.log.push("erased")
                onPasted: (text) => box.log.push("pasted " + text)
            }
            AppButton { id: after; text: "Depois" }
        }
    }

    Component {
        id: areaComponent
        Column {
            property alias area: area
            property alias after: after
            property alias before: before
            spacing: 8
            AppButton { id: before; text: "Antes" }
            AppTextArea {
                id: area
                width: 300
                label: "Sua cópia"
                placeholderText: "Digite aqui o que ouvir…"
                maximumLength: 12
            }
            AppButton { id: after; text: "Depois" }
        }
    }

    TestCase {
        name: "AppTextField"
        when: windowShown

        function make(props) {
            const box = createTemporaryObject(fieldComponent, page, props)
            verify(box)
            return box
        }

        function placeholderOf(field) {
            for (let i = 0; i < field.children.length; ++i) {
                if (field.children[i].text === field.placeholderText)
                    return field.children[i]
            }
            return null
        }

        function test_screen_readers_get_the_label_and_the_placeholder() {
            const field = make().field
            compare(AccessibleProbe.role(field), Accessible.EditableText)
            compare(AccessibleProbe.name(field), "Seu indicativo")
            compare(AccessibleProbe.description(field), "QQ4ZTK")
            // The drawn placeholder is not read a second time.
            const placeholder = placeholderOf(field)
            verify(placeholder)
            verify(!AccessibleProbe.inTree(placeholder))
        }

        function test_the_placeholder_shows_only_while_empty() {
            const field = make().field
            const placeholder = placeholderOf(field)
            verify(placeholder.visible)
            field.forceActiveFocus(Qt.TabFocusReason)
            keyClick("p")
            compare(field.text, "p")
            verify(!placeholder.visible)
            keyClick(Qt.Key_Backspace)
            verify(placeholder.visible)
        }

        function test_enter_accepts_and_tab_leaves() {
            const box = make()
            box.field.forceActiveFocus(Qt.TabFocusReason)
            keyClick("a")
            keyClick(Qt.Key_Return)
            compare(box.log, ["accepted"])
            keyClick(Qt.Key_Tab)
            verify(box.after.activeFocus)
            box.field.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Backtab)
            verify(box.before.activeFocus)
        }

        function test_key_by_key_hands_every_key_on_and_stays_empty() {
            const box = make({})
            box.field.keyByKey = true
            box.field.forceActiveFocus(Qt.TabFocusReason)
            keyClick("e")
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Return)
            compare(box.log, ["typed e", "word", "erased", "word"])
            compare(box.field.text, "")
            // Pasted text goes on whole, and the field is empty again.
            box.field.insert(0, "CQ DE")
            compare(box.log[4], "pasted CQ DE")
            compare(box.field.text, "")
            // Escape gives the keyboard back.
            keyClick(Qt.Key_Escape)
            verify(!box.field.activeFocus)
        }

        function test_key_by_key_leaves_shortcuts_alone() {
            const box = make()
            box.field.keyByKey = true
            box.field.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(box.log, [])
        }

        function test_an_ordinary_field_keeps_what_is_typed() {
            const box = make()
            box.field.forceActiveFocus(Qt.TabFocusReason)
            keyClick("k")
            keyClick(Qt.Key_Space)
            compare(box.field.text, "k ")
            compare(box.log, [])
        }

        function test_the_verdict_colours_the_border_data() {
            return [{ tag: "unjudged", verdict: AppTextField.Unjudged, colour: Theme.borderStrong },
                    { tag: "correct", verdict: AppTextField.Correct, colour: Theme.success },
                    { tag: "incorrect", verdict: AppTextField.Incorrect, colour: Theme.danger }]
        }

        function test_the_verdict_colours_the_border(data) {
            const field = make().field
            field.verdict = data.verdict
            tryVerify(() => Qt.colorEqual(field.background.border.color, data.colour), 1000)
        }
    }

    TestCase {
        name: "AppTextArea"
        when: windowShown

        function make() {
            const box = createTemporaryObject(areaComponent, page, {})
            verify(box)
            return box
        }

        function test_screen_readers_get_the_label_and_the_placeholder() {
            const area = make().area
            compare(AccessibleProbe.role(area), Accessible.EditableText)
            compare(AccessibleProbe.name(area), "Sua cópia")
            compare(AccessibleProbe.description(area), "Digite aqui o que ouvir…")
        }

        // A copy has no use for a tab: Tab and Shift+Tab move on, as from any other field.
        function test_tab_leaves_rather_than_types() {
            const box = make()
            box.area.forceActiveFocus(Qt.TabFocusReason)
            keyClick("a")
            keyClick(Qt.Key_Tab)
            verify(box.after.activeFocus)
            compare(box.area.text, "a")
            box.area.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Backtab)
            verify(box.before.activeFocus)
        }

        function test_text_beyond_the_limit_is_cut() {
            const area = make().area
            area.insert(0, "CQ CQ DE PY2XYZ")
            compare(area.text, "CQ CQ DE PY2")
            area.forceActiveFocus(Qt.TabFocusReason)
            area.cursorPosition = area.length
            keyClick("K")
            compare(area.text, "CQ CQ DE PY2")
        }

        function test_grows_with_its_text() {
            const area = make().area
            const empty = area.height
            area.maximumLength = 0
            area.text = "uma linha\nduas\ntrês\nquatro\ncinco\nseis\nsete"
            verify(area.height > empty)
        }
    }
}

import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

Item {
    id: page
    width: 600
    height: 400

    Component {
        id: buttonComponent
        AppButton {
            property int clicks: 0
            text: "Continuar"
            onClicked: ++clicks
        }
    }

    // A screen with marked default buttons, some of them out of reach.
    Component {
        id: screenComponent
        Column {
            property alias plain: plain
            property alias second: second
            property alias firstMain: firstMain
            AppButton { id: plain; text: "Voltar" }
            AppButton { id: second; text: "Pular teste"; enterPriority: 1 }
            AppButton { text: "Oculto"; enterPriority: 2; visible: false }
            AppButton { text: "Desligado"; enterPriority: 2; enabled: false }
            AppButton { id: firstMain; text: "Começar"; enterPriority: 2 }
            AppButton { text: "Também principal"; enterPriority: 2 }
            Switch { label: "Não é botão" }
        }
    }

    TestCase {
        name: "AppButton"
        when: windowShown

        function make(props) {
            const button = createTemporaryObject(buttonComponent, page, props)
            verify(button)
            return button
        }

        // The window's default-action key looks the marked buttons up this way.
        function defaultButton(root) {
            let best = null
            const visit = (item) => {
                if (!item.visible || !item.enabled)
                    return
                if (typeof item.enterPriority === "number" && item.enterPriority > 0
                        && (best === null || item.enterPriority > best.enterPriority))
                    best = item
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i])
            }
            visit(root)
            return best
        }

        function test_enter_priority_marks_the_default_button() {
            const screen = createTemporaryObject(screenComponent, page)
            verify(screen)
            compare(screen.plain.enterPriority, 0)
            compare(defaultButton(screen), screen.firstMain)
            screen.firstMain.enabled = false
            compare(defaultButton(screen).text, "Também principal")
        }

        function test_space_activates_on_release() {
            const button = make()
            button.forceActiveFocus(Qt.TabFocusReason)
            keyPress(Qt.Key_Space)
            compare(button.clicks, 0)
            verify(button.down)
            keyRelease(Qt.Key_Space)
            compare(button.clicks, 1)
            verify(!button.down)
            // A keyboard activation leaves the focus on the button.
            verify(button.activeFocus)
        }

        function test_enter_activates_on_press_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "keypad Enter", key: Qt.Key_Enter }
            ]
        }

        function test_enter_activates_on_press(data) {
            const button = make()
            button.forceActiveFocus(Qt.TabFocusReason)
            keyPress(data.key)
            compare(button.clicks, 1)
            keyRelease(data.key)
            compare(button.clicks, 1)
            verify(button.activeFocus)
        }

        function test_keys_with_modifiers_are_left_alone() {
            const button = make()
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            keyClick(Qt.Key_Space, Qt.AltModifier)
            compare(button.clicks, 0)
        }

        function test_click_gives_up_focus() {
            const button = make()
            button.forceActiveFocus(Qt.TabFocusReason)
            mouseClick(button)
            compare(button.clicks, 1)
            verify(!button.activeFocus)
            // Enter now reaches the window, not the button.
            keyClick(Qt.Key_Return)
            compare(button.clicks, 1)
        }

        function test_press_dragged_off_gives_up_focus_without_clicking() {
            const button = make()
            mousePress(button, 5, 5)
            mouseMove(button, button.width + 40, button.height + 40)
            mouseRelease(button, button.width + 40, button.height + 40)
            compare(button.clicks, 0)
            verify(!button.activeFocus)
        }

        function test_disabled_does_nothing() {
            const button = make({ enabled: false })
            mouseClick(button)
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(button.clicks, 0)
            // Qt 6.4 does not pass the disabled state on; the description says it.
            compare(AccessibleProbe.description(button), "indisponível")
            button.keyHint = "Enter"
            compare(AccessibleProbe.description(button), "Atalho: Enter, indisponível")
        }

        function test_icon_only_keeps_its_name() {
            const button = make({ text: "Fechar", iconName: "close", iconOnly: true, look: ButtonLook.Ghost })
            compare(AccessibleProbe.name(button), "Fechar")
            const labelled = make({ text: "Fechar", iconName: "close" })
            // Without the text it is about as wide as it is high.
            verify(button.implicitWidth < labelled.implicitWidth)
            verify(button.implicitWidth <= button.implicitHeight)
        }

        function test_focus_ring_follows_keyboard_focus() {
            const button = make()
            const ring = findChild(button, "focusRing")
            verify(ring)
            compare(ring.visible, false)
            button.forceActiveFocus(Qt.TabFocusReason)
            tryCompare(ring, "opacity", 1)
            button.focus = false
            tryCompare(ring, "visible", false)
            // Focus that a pointer press gives shows no ring.
            button.forceActiveFocus(Qt.MouseFocusReason)
            compare(ring.shown, false)
        }

        function test_accessible() {
            const button = make({ keyHint: "Enter" })
            compare(AccessibleProbe.role(button), Accessible.Button)
            compare(AccessibleProbe.name(button), "Continuar")
            compare(AccessibleProbe.description(button), "Atalho: Enter")
            verify(AccessibleProbe.focusable(button))
        }
    
        // Assistive technology's "press" runs the button as the keyboard does, and nothing when
        // it is disabled; its "focus" moves the keyboard focus there.
        function test_accessible_actions() {
            const button = make()
            verify(AccessibleProbe.actions(button).includes("Press"))
            verify(AccessibleProbe.doAction(button, "Press"))
            compare(button.clicks, 1)
            verify(AccessibleProbe.doAction(button, "SetFocus"))
            verify(button.activeFocus)
            button.enabled = false
            AccessibleProbe.doAction(button, "Press")
            compare(button.clicks, 1)
        }
}
}

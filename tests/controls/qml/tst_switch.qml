import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

Item {
    id: page
    width: 400
    height: 200

    Component {
        id: switchComponent
        Switch {
            property var reports: []
            label: "Inverter paddle"
            onActivated: (on) => reports.push(on)
        }
    }

    TestCase {
        name: "Switch"
        when: windowShown

        function make(props) {
            const control = createTemporaryObject(switchComponent, page, props)
            verify(control)
            return control
        }

        function test_click_reports_the_opposite_and_gives_up_focus_data() {
            return [{ tag: "off", on: false }, { tag: "on", on: true }]
        }

        function test_click_reports_the_opposite_and_gives_up_focus(data) {
            const control = make({ on: data.on })
            control.forceActiveFocus(Qt.TabFocusReason)
            mouseClick(control)
            compare(control.reports, [!data.on])
            verify(!control.activeFocus)
            // It never turns itself: the owner did not take the value.
            compare(control.on, data.on)
            compare(AccessibleProbe.checked(control), data.on)
        }

        function test_keyboard_reports_the_opposite() {
            const control = make({ on: true })
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(control.reports, [false])
            keyClick(Qt.Key_Return)
            compare(control.reports, [false, false])
            // Focus stays for the keyboard user.
            verify(control.activeFocus)
        }

        function test_accessible_state_follows_on() {
            const control = make()
            compare(AccessibleProbe.name(control), "Inverter paddle")
            verify([Accessible.CheckBox, Accessible.Button].includes(AccessibleProbe.role(control)))
            verify(AccessibleProbe.checkable(control))
            verify(!AccessibleProbe.checked(control))
            control.on = true
            verify(AccessibleProbe.checked(control))
            // A click the owner takes.
            control.activated.connect((on) => control.on = on)
            mouseClick(control)
            verify(!control.on)
            verify(!AccessibleProbe.checked(control))
        }
    
        // "Toggle" and "Press" both report the opposite, as a click does; the owner decides.
        function test_accessible_actions_report_the_opposite_data() {
            return [{ tag: "toggle off", action: "Toggle", on: false },
                    { tag: "toggle on", action: "Toggle", on: true },
                    { tag: "press", action: "Press", on: false }]
        }

        function test_accessible_actions_report_the_opposite(data) {
            const control = make({ on: data.on })
            verify(AccessibleProbe.doAction(control, data.action))
            compare(control.reports, [!data.on])
            compare(control.on, data.on)
        }
}
}

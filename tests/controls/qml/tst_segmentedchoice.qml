import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

Item {
    id: page
    width: 500
    height: 200

    Component {
        id: choiceComponent
        SegmentedChoice {
            id: owner
            property var reports: []
            property bool accepts: true
            width: 360
            label: "Modo iambic"
            value: "B"
            options: [SegmentOptions.of("A", "Modo A"), SegmentOptions.of("B", "Modo B"),
                      SegmentOptions.of("C", "Modo C")]
            onActivated: (value) => {
                reports.push(value)
                if (accepts)
                    owner.value = value
            }
        }
    }

    TestCase {
        name: "SegmentedChoice"
        when: windowShown

        function make(props) {
            const choice = createTemporaryObject(choiceComponent, page, props)
            verify(choice)
            waitForRendering(choice)
            return choice
        }

        function test_click_reports_the_value_and_gives_up_focus() {
            const choice = make({ accepts: false })
            const first = choice.optionAt(0)
            first.forceActiveFocus(Qt.TabFocusReason)
            mouseClick(first)
            compare(choice.reports, ["A"])
            verify(!first.activeFocus)
            // The owner kept "B": "B" stays the chosen one.
            compare(choice.chosenIndex, 1)
            verify(!AccessibleProbe.checked(first))
            verify(AccessibleProbe.checked(choice.optionAt(1)))
        }

        // Assistive technology's "press" or "toggle" on an option reports its value, as a
        // click does.
        function test_accessible_actions_choose_data() {
            return [{ tag: "press", action: "Press" }, { tag: "toggle", action: "Toggle" }]
        }

        function test_accessible_actions_choose(data) {
            const choice = make()
            verify(AccessibleProbe.doAction(choice.optionAt(0), data.action))
            compare(choice.reports, ["A"])
        }

        function test_keys_choose() {
            const choice = make()
            const chosen = choice.optionAt(1)
            chosen.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(choice.reports, ["C"])
            verify(choice.optionAt(2).activeFocus)
            // Wraps round.
            keyClick(Qt.Key_Right)
            compare(choice.reports, ["C", "A"])
            verify(choice.optionAt(0).activeFocus)
            keyClick(Qt.Key_Left)
            compare(choice.reports, ["C", "A", "C"])
            // Space on the chosen option reports it again, and focus stays.
            keyClick(Qt.Key_Space)
            compare(choice.reports, ["C", "A", "C", "C"])
            verify(choice.optionAt(2).activeFocus)
        }

        function test_only_the_chosen_option_is_a_tab_stop() {
            const choice = make()
            verify(!choice.optionAt(0).activeFocusOnTab)
            verify(choice.optionAt(1).activeFocusOnTab)
            verify(!choice.optionAt(2).activeFocusOnTab)
            choice.value = "none of them"
            verify(choice.optionAt(0).activeFocusOnTab)
            verify(!choice.optionAt(1).activeFocusOnTab)
        }

        function test_accessible_radio_buttons() {
            const choice = make()
            compare(AccessibleProbe.role(choice), Accessible.Grouping)
            compare(AccessibleProbe.name(choice), "Modo iambic")
            for (let i = 0; i < 3; ++i) {
                const option = choice.optionAt(i)
                compare(AccessibleProbe.role(option), Accessible.RadioButton)
                compare(AccessibleProbe.name(option), choice.options[i].label)
                verify(AccessibleProbe.checkable(option))
                compare(AccessibleProbe.checked(option), i === 1)
            }
            choice.value = "A"
            verify(AccessibleProbe.checked(choice.optionAt(0)))
            verify(!AccessibleProbe.checked(choice.optionAt(1)))
        }
    }
}

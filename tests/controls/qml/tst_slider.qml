import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

Item {
    id: page
    width: 500
    height: 300

    Component {
        id: sliderComponent
        Slider {
            id: owner
            property var reports: []
            // The owner takes every reported value, as a settings screen does.
            property bool accepts: true
            width: 300
            label: "Espaço que fecha uma letra"
            unit: "pontos"
            from: 1.5
            to: 3.5
            stepSize: 0.25
            value: 3
            onMoved: (value) => {
                reports.push(value)
                if (accepts)
                    owner.value = value
            }
        }
    }

    TestCase {
        name: "Slider"
        when: windowShown

        function make(props) {
            const slider = createTemporaryObject(sliderComponent, page, props)
            verify(slider)
            return slider
        }

        // Where the handle's centre sits, in the track's coordinates, for a value.
        function xFor(slider, value) {
            const track = slider.control
            const handle = track.handle.width
            const position = (value - slider.from) / (slider.to - slider.from)
            return track.leftPadding + handle / 2 + position * (track.availableWidth - handle)
        }

        function onGrid(slider, value) {
            const steps = (value - slider.from) / slider.stepSize
            return Math.abs(steps - Math.round(steps)) < 1e-9
        }

        function test_drag_reports_stepped_values() {
            const slider = make()
            const track = slider.control
            const y = track.height / 2
            mousePress(track, xFor(slider, 2.0), y)
            for (let x = xFor(slider, 2.0); x <= xFor(slider, 2.61); x += 7)
                mouseMove(track, x, y)
            mouseRelease(track, xFor(slider, 2.61), y)
            verify(slider.reports.length > 1)
            for (const value of slider.reports)
                verify(onGrid(slider, value), "off the grid of steps: " + value)
            compare(slider.reports[0], 2.0)
            compare(slider.reports[slider.reports.length - 1], 2.5)
            compare(slider.value, 2.5)
        }

        function test_gives_up_focus_when_the_pointer_is_released() {
            const slider = make()
            const track = slider.control
            track.forceActiveFocus(Qt.TabFocusReason)
            mouseClick(track, xFor(slider, 2.0), track.height / 2)
            compare(slider.value, 2.0)
            verify(!track.activeFocus)
            // Later key presses (paddle keys among them) do not move it.
            const reported = slider.reports.length
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Left)
            compare(slider.reports.length, reported)
            compare(slider.value, 2.0)
        }

        function test_keys_move_it_while_focused() {
            const slider = make()
            const track = slider.control
            track.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(slider.value, 3.25)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(slider.value, 2.75)
            keyClick(Qt.Key_End)
            compare(slider.value, 3.5)
            // Nothing beyond the end.
            const reported = slider.reports.length
            keyClick(Qt.Key_Right)
            compare(slider.reports.length, reported)
            keyClick(Qt.Key_Home)
            compare(slider.value, 1.5)
            keyClick(Qt.Key_PageUp)
            compare(slider.value, 1.75)
            compare(slider.reports, [3.25, 3, 2.75, 3.5, 1.5, 1.75])
            // The keyboard keeps the focus on it.
            verify(track.activeFocus)
        }

        function test_keys_land_on_the_grid() {
            // A value between steps (one stored before the step was changed, say).
            const slider = make({ value: 2.6 })
            slider.control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(slider.value, 2.75)
            slider.value = 3.4
            keyClick(Qt.Key_Right)
            compare(slider.value, 3.5)
            slider.value = 1.6
            keyClick(Qt.Key_PageDown)
            compare(slider.value, 1.5)
            for (const value of slider.reports)
                verify(onGrid(slider, value), "off the grid of steps: " + value)
        }

        function test_shows_the_owners_value() {
            const slider = make({ accepts: false })
            const track = slider.control
            track.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(slider.reports, [3.25])
            // The owner kept 3: the track shows 3 again.
            compare(track.value, 3)
            mouseClick(track, xFor(slider, 2.0), track.height / 2)
            compare(slider.reports, [3.25, 2.0])
            compare(track.value, 3)
            slider.value = 1.75
            compare(track.value, 1.75)
        }

        function test_value_text() {
            const slider = make({ value: 2.25 })
            // Brazilian decimal comma, as many decimals as the step.
            compare(slider.valueText, "2,25")
            const whole = make({ from: 5, to: 40, stepSize: 1, value: 20 })
            compare(whole.valueText, "20")
            const formatted = make({ value: 3, format: (value) => value.toFixed(1) + "!" })
            compare(formatted.valueText, "3.0!")
        }

        function test_accessible_value() {
            const slider = make({ value: 2.75, hint: "Padrão 3." })
            const track = slider.control
            compare(AccessibleProbe.role(track), Accessible.Slider)
            compare(AccessibleProbe.name(track), "Espaço que fecha uma letra")
            compare(AccessibleProbe.description(track), "Padrão 3.")
            compare(AccessibleProbe.currentValue(track), 2.75)
            compare(AccessibleProbe.minimumValue(track), 1.5)
            compare(AccessibleProbe.maximumValue(track), 3.5)
            slider.value = 2
            compare(AccessibleProbe.currentValue(track), 2)
        }
    
        // "Increase" and "Decrease" report one step either way, as the arrow keys do; at an end
        // they report nothing.
        function test_accessible_steps_data() {
            return [{ tag: "increase", action: "Increase", value: 3, reports: [3.25] },
                    { tag: "decrease", action: "Decrease", value: 3, reports: [2.75] },
                    { tag: "increase at the top", action: "Increase", value: 3.5, reports: [] },
                    { tag: "decrease at the bottom", action: "Decrease", value: 1.5, reports: [] }]
        }

        function test_accessible_steps(data) {
            const slider = make({ value: data.value })
            verify(AccessibleProbe.doAction(slider.control, data.action))
            compare(slider.reports, data.reports)
        }
}
}

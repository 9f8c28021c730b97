import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls

// A labelled range control. The label and the value (with its unit, muted) share the top line;
// the track below fills up to the value; the hint, when given, sits underneath.
//
// The slider shows `value` and never changes it by itself: moving it (pointer or arrow keys,
// Page Up/Down, Home/End) reports the new stepped value with moved(), and the owner decides.
// After a pointer drag the slider gives the keyboard focus away, so that later key presses,
// paddle keys among them, do not move it.
Item {
    id: root

    property string label: ""
    property real value: 0
    property real from: 0
    property real to: 100
    property real stepSize: 1
    property string unit: ""
    property string hint: ""
    // Turns the value into the text shown; by default the number in Brazilian form, with as
    // many decimals as the step has.
    property var format: null

    readonly property string valueText: {
        const custom = format
        return typeof custom === "function" ? custom(value) : defaultText(value)
    }
    // Whether the pointer holds the track.
    readonly property alias pressed: track.pressed
    // The range control itself: the item that takes the keyboard focus.
    readonly property alias control: track

    signal moved(real value)

    function decimalsOf(step: real): int {
        const text = String(step)
        const point = text.indexOf(".")
        return point < 0 ? 0 : text.length - point - 1
    }

    function defaultText(number: real): string {
        return number.toLocaleString(Qt.locale("pt_BR"), "f", decimalsOf(stepSize))
    }

    // The nearest value on the grid of steps from `from`, inside the range.
    function stepped(number: real): real {
        const low = Math.min(from, to)
        const high = Math.max(from, to)
        let result = number
        if (stepSize > 0)
            result = from + Math.round((number - from) / stepSize) * stepSize
        result = Math.min(high, Math.max(low, result))
        // Drop the binary noise of repeated steps (0.1 + 0.2 and the like).
        return Number(result.toFixed(Math.min(10, decimalsOf(stepSize) + 4)))
    }

    // What a drag reported last, so that it reports each new value once.
    property real lastDragReport: NaN

    // One step up (1) or down (-1), as the arrow keys and assistive technology's increment
    // and decrement move.
    function stepBy(direction: int) {
        const step = stepSize > 0 ? stepSize : Math.abs(to - from) / 100
        reportKey(value + (to >= from ? 1 : -1) * direction * step)
    }

    // Reports the value a key asks for (a step either way, a large step, an end).
    function reportKey(number: real) {
        lastDragReport = NaN
        report(number)
    }

    function report(number: real) {
        const next = stepped(number)
        if (next !== value && next !== lastDragReport) {
            if (track.pressed)
                lastDragReport = next
            moved(next)
        }
        // Show the owner's value again, whatever it chose.
        track.value = Qt.binding(() => root.value)
    }

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 10

        // The label on the left and the value with its unit on the right, on one baseline.
        Item {
            width: parent.width
            height: Math.max(labelText.implicitHeight, valueText.implicitHeight)

            AppText {
                id: unitText
                anchors.right: parent.right
                anchors.baseline: valueText.baseline
                // Not `visible`, which is false with a hidden parent: the width would follow it.
                visible: root.unit.length > 0
                width: root.unit.length > 0 ? implicitWidth : 0
                text: root.unit
                kind: TextKind.Caption
                color: Theme.textFaint
                Accessible.ignored: true
            }
            AppText {
                id: valueText
                anchors.right: unitText.left
                anchors.rightMargin: root.unit.length > 0 ? 5 : 0
                anchors.bottom: parent.bottom
                text: root.valueText
                kind: TextKind.Mono
                font.pixelSize: 15
                font.weight: Font.Bold
                color: track.pressed || track.visualFocus ? Theme.amber : Theme.text
                Accessible.ignored: true
                Behavior on color {
                    ColorAnimation { duration: 120 }
                }
            }
            AppText {
                id: labelText
                anchors.left: parent.left
                anchors.right: valueText.left
                anchors.rightMargin: 16
                anchors.baseline: valueText.baseline
                text: root.label
                kind: TextKind.Label
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }

        T.Slider {
            id: track

            // Read by the accessibility bridge for the range of the value.
            readonly property real minimumValue: root.from
            readonly property real maximumValue: root.to

            width: parent.width
            implicitHeight: 26
            from: root.from
            to: root.to
            stepSize: root.stepSize
            snapMode: T.Slider.SnapAlways
            value: root.value
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            live: true

            Accessible.name: root.label
            Accessible.description: enabled || root.hint.length === 0
                                    ? (enabled ? root.hint : "indisponível")
                                    : root.hint.replace(/\.$/, "") + ", indisponível"

            Accessible.onIncreaseAction: root.stepBy(1)
            Accessible.onDecreaseAction: root.stepBy(-1)

            onMoved: root.report(valueAt(position))
            onPressedChanged: {
                if (pressed) {
                    root.lastDragReport = NaN
                } else {
                    root.report(valueAt(position))
                    root.lastDragReport = NaN
                    // Only a pointer presses the track: the keys below never reach the template.
                    if (activeFocus)
                        focus = false
                }
            }

            // The keys are handled here rather than by the template, which would mark the
            // track pressed while an arrow is down and so look like a pointer to the code above.
            Keys.onPressed: (event) => {
                const span = Math.abs(root.to - root.from)
                const big = Math.max(root.stepSize, span / 10)
                const up = root.to >= root.from ? 1 : -1
                switch (event.key) {
                case Qt.Key_Right:
                case Qt.Key_Up:
                    root.stepBy(1)
                    break
                case Qt.Key_Left:
                case Qt.Key_Down:
                    root.stepBy(-1)
                    break
                case Qt.Key_PageUp:
                    root.reportKey(root.value + up * big)
                    break
                case Qt.Key_PageDown:
                    root.reportKey(root.value - up * big)
                    break
                case Qt.Key_Home:
                    root.reportKey(root.from)
                    break
                case Qt.Key_End:
                    root.reportKey(root.to)
                    break
                default:
                    event.accepted = false
                    return
                }
                event.accepted = true
            }
            Keys.onReleased: (event) => {
                event.accepted = [Qt.Key_Right, Qt.Key_Up, Qt.Key_Left, Qt.Key_Down].includes(event.key)
            }

            background: Item {
                x: track.leftPadding
                y: track.topPadding + (track.availableHeight - height) / 2
                width: track.availableWidth
                height: 6

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.track
                }
                Rectangle {
                    width: track.handle.x + track.handle.width / 2 - track.leftPadding
                    height: parent.height
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: Theme.amberDeep }
                        GradientStop { position: 1.0; color: Theme.amber }
                    }
                }
            }

            handle: Rectangle {
                x: track.leftPadding + track.visualPosition * (track.availableWidth - width)
                y: track.topPadding + (track.availableHeight - height) / 2
                implicitWidth: 20
                implicitHeight: 20
                radius: width / 2
                color: track.pressed ? Theme.handlePressed : Theme.handle
                border.width: 4
                border.color: Theme.amber
                scale: track.pressed ? 1.12 : track.hovered ? 1.06 : 1

                Behavior on scale {
                    NumberAnimation { duration: 110; easing.type: Easing.OutCubic }
                }

                // A soft halo while held.
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width + 14
                    height: width
                    radius: width / 2
                    color: Theme.amber
                    opacity: track.pressed ? 0.16 : 0
                    z: -1
                    Behavior on opacity {
                        NumberAnimation { duration: 120 }
                    }
                }

                FocusRing {
                    shown: track.visualFocus
                    innerRadius: parent.radius
                    gap: 2
                }
            }
        }

        AppText {
            width: parent.width
            visible: root.hint.length > 0
            text: root.hint
            kind: TextKind.Caption
            color: Theme.textFaint
            Accessible.ignored: true
        }
    }
}

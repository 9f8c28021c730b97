pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme

// Five small bars that rise and fall while `on`, like a level meter while a sound plays; still
// and low while off. Decoration only: hidden from assistive technology, and no animation runs
// while off.
Row {
    id: bars

    property bool on: false
    property color color: Theme.amber
    property real barWidth: 3
    property real barHeight: 16

    spacing: 2.5
    height: barHeight
    Accessible.ignored: true

    Repeater {
        model: 5

        delegate: Rectangle {
            id: bar

            required property int index
            // Each bar keeps its own pace, so the row never moves in step.
            readonly property int period: [560, 430, 620, 480, 540][index]
            readonly property real peak: [0.7, 1.0, 0.8, 0.95, 0.6][index]
            readonly property real rest: [0.3, 0.5, 0.38, 0.55, 0.3][index]
            property real level: rest

            objectName: "bar"
            width: bars.barWidth
            height: Math.max(bars.barWidth, bars.barHeight * level)
            anchors.bottom: parent.bottom
            radius: width / 2
            color: bars.color
            opacity: bars.on ? 1 : 0.45
            Accessible.ignored: true

            Behavior on opacity {
                NumberAnimation { duration: 180 }
            }

            SequentialAnimation on level {
                objectName: "motion"
                running: bars.on
                loops: Animation.Infinite
                alwaysRunToEnd: false
                NumberAnimation { to: bar.peak; duration: bar.period / 2; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0.22; duration: bar.period / 2; easing.type: Easing.InOutSine }
            }

            // Back to rest when the sound stops.
            Connections {
                target: bars
                function onOnChanged() {
                    if (!bars.on)
                        bar.level = bar.rest
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme

// Where the learner is in the welcome: one dot per step, the current one lit and drawn long,
// the ones before it marked done.
Row {
    id: dots

    property int step: 1
    property int count: 2

    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: "Passo " + step + " de " + count

    Repeater {
        model: dots.count

        delegate: Rectangle {
            id: dot
            required property int index
            readonly property bool lit: index + 1 === dots.step
            readonly property bool done: index + 1 < dots.step

            objectName: lit ? "litDot" : done ? "doneDot" : "dot"
            anchors.verticalCenter: parent.verticalCenter
            width: lit ? 28 : 8
            height: 8
            radius: 4
            color: lit ? Theme.amber : done ? Theme.alpha(Theme.amber, 0.45) : Theme.track
            Accessible.ignored: true

            Behavior on width {
                NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
            }
            Behavior on color {
                ColorAnimation { duration: 220 }
            }
        }
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Course
import Ritmora.Controls

// The mark of a step on the path: a check when done, the stage's number, a lock, or the
// exam's or the bonus stage's own sign. The current step stands out with a ring of light.
// Decoration only: the step's card says all of it to assistive technology.
Item {
    id: mark

    // A TrailNode and a TrailStepState.
    property int node: TrailNode.Lock
    property int stepState: TrailStepState.Locked
    property string nodeText: ""
    property int hue: 0

    readonly property bool done: stepState === TrailStepState.Done
    readonly property bool current: stepState === TrailStepState.Current
    readonly property bool locked: node === TrailNode.Lock

    implicitWidth: 48
    implicitHeight: 48
    Accessible.ignored: true

    StepTint {
        id: tint
        hue: mark.hue
    }

    // The current step's halo: two soft rings, still.
    Rectangle {
        anchors.centerIn: parent
        visible: mark.current
        width: parent.width + 20
        height: width
        radius: width / 2
        color: tint.wash(0.07)
        border.color: tint.wash(0.16)
    }

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: mark.done ? tint.accent : mark.current ? Theme.surfaceHoverFaint : Theme.surface
        border.width: mark.done ? 0 : mark.current ? 2 : 1.5
        border.color: mark.locked ? Theme.borderStrong
                                  : mark.current ? tint.accent : tint.wash(0.45)

        // A little light from above on a done mark.
        Rectangle {
            visible: mark.done
            anchors.fill: parent
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.alpha(Theme.white, 0.28) }
                GradientStop { position: 0.6; color: Theme.alpha(Theme.white, 0) }
            }
        }
    }

    AppText {
        anchors.centerIn: parent
        visible: mark.node === TrailNode.Number
        text: mark.nodeText
        kind: TextKind.Mono
        font.pixelSize: 17
        font.weight: Font.Bold
        color: mark.current ? tint.accent : Theme.text
        Accessible.ignored: true
    }

    Icon {
        anchors.centerIn: parent
        visible: mark.node !== TrailNode.Number
        name: {
            switch (mark.node) {
            case TrailNode.Check: return "check"
            case TrailNode.Exam: return "medal"
            case TrailNode.Bonus: return "sparkle"
            default: return "lock"
            }
        }
        size: mark.locked ? 19 : 22
        color: mark.done ? Theme.inkOnTint : mark.locked ? Theme.textFaint : tint.accent
    }
}

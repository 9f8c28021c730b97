pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Course
import Ritmora.Controls

// The end of the path: where the practice goes on after the trail, with a button for each
// practice screen. Not a button itself.
Item {
    id: step

    property trailClosing closing
    // An icon for each button, in the same order.
    property list<string> icons: []

    // Runs with the index of the pressed button.
    signal buttonActivated(int index)

    readonly property real railWidth: 72
    readonly property real markTop: 11

    implicitWidth: 720
    implicitHeight: panel.implicitHeight

    // The last mark: a quiet key, for the practice on the air.
    Rectangle {
        x: 0
        y: step.markTop
        width: 48
        height: 48
        radius: 24
        color: Theme.surface
        border.width: 1.5
        border.color: Theme.borderStrong
        Accessible.ignored: true

        Icon {
            anchors.centerIn: parent
            name: "telegraphKey"
            size: 22
            color: Theme.textMuted
        }
    }

    Panel {
        id: panel
        x: step.railWidth
        width: step.width - step.railWidth
        padding: 28
        spacing: 0
        Accessible.name: step.closing.title

        AppText {
            text: step.closing.eyebrow
            kind: TextKind.Eyebrow
            color: Theme.textMuted
        }

        AppText {
            width: parent.width
            topPadding: 10
            text: step.closing.title
            font.family: Theme.serif
            font.pixelSize: 27
            font.weight: Font.Bold
            font.letterSpacing: -0.3
        }

        AppText {
            width: Math.min(parent.width, 780)
            topPadding: 10
            text: step.closing.text
            kind: TextKind.Body
            color: Theme.textMuted
        }

        Item {
            width: 1
            height: 22
        }

        Flow {
            width: parent.width
            spacing: 12

            Repeater {
                model: step.closing.buttons

                delegate: AppButton {
                    required property int index
                    required property string modelData
                    look: ButtonLook.Secondary
                    text: modelData
                    iconName: index < step.icons.length ? step.icons[index] : ""
                    onClicked: step.buttonActivated(index)
                }
            }
        }
    }
}

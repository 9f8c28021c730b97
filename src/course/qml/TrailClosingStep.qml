import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// The end of the path: where the practice goes on after the trail, with a button for each
// practice screen. Not a button itself.
Item {
    id: step

    property string eyebrow: ""
    property string title: ""
    property string text: ""
    property list<string> buttons: []
    // An icon for each button, in the same order.
    property list<string> icons: []

    // Runs with the index of the pressed button.
    signal buttonActivated(int index)

    readonly property real railWidth: 76
    readonly property real markTop: 20

    implicitWidth: 720
    implicitHeight: panel.implicitHeight

    // The last mark: a quiet key, for the practice on the air.
    Rectangle {
        x: (step.railWidth - width) / 2 - 8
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
        title: ""
        Accessible.name: step.title

        AppText {
            text: step.eyebrow
            kind: "eyebrow"
            color: Theme.textMuted
        }

        AppText {
            width: parent.width
            topPadding: 12
            text: step.title
            font.family: Theme.serif
            font.pixelSize: 27
            font.weight: Font.Bold
            font.letterSpacing: -0.3
        }

        AppText {
            width: Math.min(parent.width, 700)
            topPadding: 12
            text: step.text
            kind: "body"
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
                model: step.buttons

                delegate: AppButton {
                    required property int index
                    required property string modelData
                    look: "secondary"
                    text: modelData
                    iconName: index < step.icons.length ? step.icons[index] : ""
                    onClicked: step.buttonActivated(index)
                }
            }
        }
    }
}

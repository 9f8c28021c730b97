import QtQuick
import QtQuick.Controls
import Ritmora.Theme
import Ritmora.Keying

// Shows a paddle's binding as a key cap; activated, it captures the next key, combination or
// lone modifier key as the new binding ("dotKey" or "dashKey").
AbstractButton {
    id: control

    property alias which: capture.which
    readonly property alias listening: capture.listening

    implicitHeight: 44
    implicitWidth: Math.max(180, content.implicitWidth + 28)
    focusPolicy: Qt.StrongFocus
    Accessible.name: capture.listening ? capture.prompt : capture.label + " — trocar"

    onClicked: capture.toggle()

    KeyCaptureController {
        id: capture
    }

    background: Rectangle {
        radius: Theme.radius
        color: capture.listening ? Theme.surfaceRaised : Theme.surface
        border.width: control.visualFocus || capture.listening ? 2 : 1
        border.color: capture.listening ? Theme.amber
                                        : control.visualFocus ? Theme.dit : Theme.border
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 10
            visible: !capture.listening

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(34, keyCap.implicitWidth + 16)
                height: 30
                radius: Theme.radiusSmall
                color: Theme.surfaceRaised
                border.color: Theme.borderStrong

                Text {
                    id: keyCap
                    anchors.centerIn: parent
                    text: capture.label
                    color: Theme.text
                    font.family: Theme.mono
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "trocar"
                color: Theme.textMuted
                font.family: Theme.sans
                font.pixelSize: 14
            }
        }

        Text {
            anchors.centerIn: parent
            visible: capture.listening
            text: capture.prompt
            color: Theme.amber
            font.family: Theme.sans
            font.pixelSize: 14
        }
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// One paddle of the paddle test: its mark (a dit's dot or a dah's bar), its name and its key.
// It lights up in the element's colour while the paddle is down and, once pressed, keeps a
// check mark.
Rectangle {
    id: pad

    property string title: ""
    property string keyLabel: ""
    property bool dah: false
    property bool down: false
    property bool seen: false

    readonly property color tint: dah ? Theme.dah : Theme.dit

    implicitWidth: 240
    implicitHeight: 172
    radius: Theme.radiusLarge
    color: down ? Theme.alpha(tint, 0.13) : Theme.padRest
    border.width: down ? 2 : 1
    border.color: down ? tint : seen ? Theme.alpha(tint, 0.38) : Theme.border

    // Read as a text with its state: an indicator role is not announced over AT-SPI.
    Accessible.role: Accessible.StaticText
    Accessible.name: title + " — tecla " + keyLabel
    Accessible.description: seen ? "já tocado" : "ainda não tocado"

    // Quick enough to follow a fast hand.
    Behavior on color {
        ColorAnimation { duration: 60 }
    }

    // The element's mark, glowing while the paddle is down.
    Item {
        id: markBox
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: mark.width
        height: mark.height

        Rectangle {
            anchors.centerIn: parent
            width: mark.width + 16
            height: mark.height + 16
            radius: height / 2
            color: pad.tint
            opacity: pad.down ? 0.18 : 0
            Behavior on opacity {
                NumberAnimation { duration: 60 }
            }
        }

        Rectangle {
            id: mark
            width: pad.dah ? 78 : 26
            height: 26
            radius: 13
            color: pad.down || pad.seen ? pad.tint : Theme.glyphDim
            scale: pad.down ? 1.08 : 1
            Behavior on color {
                ColorAnimation { duration: 60 }
            }
            Behavior on scale {
                NumberAnimation { duration: 60 }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 26
        spacing: 10

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: pad.title
            kind: TextKind.Heading
            font.pixelSize: 17
            color: pad.down ? pad.tint : Theme.text
            Accessible.ignored: true
        }

        KeyCap {
            anchors.verticalCenter: parent.verticalCenter
            text: pad.keyLabel
            fontSize: 13
            // The pad's own name says its key.
            Accessible.ignored: true
        }
    }

    // The check mark of a pad already pressed.
    Rectangle {
        objectName: "seenMark"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 14
        width: 26
        height: 26
        radius: 13
        visible: pad.seen
        color: Theme.alpha(Theme.success, 0.16)
        border.color: Theme.alpha(Theme.success, 0.5)
        Accessible.ignored: true

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 15
            color: Theme.success
        }
    }
}

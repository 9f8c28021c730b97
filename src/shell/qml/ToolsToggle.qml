import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// The "Ferramentas" heading of the sidebar, which opens and closes the tools group. Its chevron
// points right while the group is closed and down while it is open.
Pressable {
    id: toggle

    property string label: ""
    property bool open: false

    text: label
    implicitHeight: 34
    leftPadding: 10
    rightPadding: 12

    Accessible.name: label
    Accessible.description: describe([open ? "grupo aberto" : "grupo fechado", unavailableNote])

    background: Rectangle {
        radius: Theme.radius
        color: toggle.down ? Theme.alpha(Theme.white, 0.06) : toggle.hovered ? Theme.alpha(Theme.white, 0.035)
                                                                     : "transparent"

        Behavior on color {
            ColorAnimation { duration: 120 }
        }

        FocusRing {
            shown: toggle.visualFocus
            innerRadius: parent.radius
            gap: 1
        }
    }

    contentItem: Item {
        AppText {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: toggle.label
            kind: TextKind.Eyebrow
            font.pixelSize: 11
            color: toggle.hovered ? Theme.textMuted : Theme.textFaint
            Accessible.ignored: true
        }

        Icon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron"
            size: 14
            color: toggle.hovered ? Theme.textMuted : Theme.textFaint
            rotation: toggle.open ? 90 : 0

            Behavior on rotation {
                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
            }
        }
    }
}

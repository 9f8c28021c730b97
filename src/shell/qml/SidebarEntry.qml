import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// One entry of the sidebar: an icon tile, the label, an optional hint line under it and an
// optional trailing item (a MiniRing, a check mark) at the right.
//
// active: the entry of the screen shown (amber bar at the sidebar's edge, amber icon tile).
// locked: dimmed, with a "not allowed" pointer and no hover highlight. Locked is only a look:
// the entry still activates, and its owner decides what that does.
// featured: a warm surface for the entry that leads the list.
// A pointer click runs the action (clicked) and then leaves no keyboard focus on the entry.
Pressable {
    id: entry

    property string label: ""
    property string hint: ""
    property string iconName: ""
    // Shown in the icon tile instead of an icon, in the monospaced face (a stage's number).
    property string iconText: ""
    property bool active: false
    property bool locked: false
    property bool featured: false
    // Distance from the entry's left edge to the sidebar's, where the active bar is drawn.
    property real edgeInset: 0
    // Added to what a screen reader says after the label (the progress of a stage, say).
    property string extraDescription: ""

    property alias trailing: trailingSlot.data

    readonly property bool lit: hovered && !locked

    text: label
    implicitWidth: 248
    implicitHeight: hint.length > 0 ? 52 : 44
    leftPadding: 10
    rightPadding: 12
    opacity: locked ? 0.4 : 1

    Accessible.name: label
    Accessible.description: describe([hint, extraDescription, active ? "seção atual" : "",
                                      locked ? "bloqueada" : "", unavailableNote])

    HoverHandler {
        cursorShape: entry.locked ? Qt.ForbiddenCursor : Qt.ArrowCursor
    }

    background: Rectangle {
        radius: Theme.radius
        color: {
            if (entry.active)
                return Theme.alpha(Theme.amber, 0.10)
            if (entry.featured)
                return entry.lit ? Theme.alpha(Theme.amber, 0.10) : Theme.alpha(Theme.amber, 0.06)
            if (entry.down && !entry.locked)
                return Theme.alpha(Theme.white, 0.07)
            return entry.lit ? Theme.alpha(Theme.white, 0.045) : "transparent"
        }
        border.width: entry.featured && !entry.active ? 1 : 0
        border.color: Theme.alpha(Theme.amber, 0.22)

        Behavior on color {
            ColorAnimation { duration: 120 }
        }

        // The active bar, at the sidebar's edge.
        Rectangle {
            x: -entry.edgeInset
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: entry.active ? parent.height - 14 : 0
            radius: 1.5
            color: Theme.amber
            visible: height > 0
            Behavior on height {
                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
            }
        }

        FocusRing {
            shown: entry.visualFocus
            innerRadius: parent.radius
            gap: 1
        }
    }

    // The tile, the texts and the trailing item, as plain children (the template's content slot
    // would not let the trailing item be reached from outside).
    Item {
        x: entry.leftPadding
        width: entry.availableWidth
        height: entry.height

        Rectangle {
            id: tile
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 8
            color: entry.active ? Theme.amber : entry.featured ? Theme.alpha(Theme.amber, 0.16)
                                                               : Theme.surfaceRaised
            border.width: entry.active ? 0 : 1
            border.color: entry.featured ? Theme.alpha(Theme.amber, 0.3) : Theme.border

            Behavior on color {
                ColorAnimation { duration: 140 }
            }

            Icon {
                anchors.centerIn: parent
                visible: entry.iconText.length === 0 && entry.iconName.length > 0
                name: entry.iconName
                size: 17
                color: entry.active ? Theme.inkOnAmber
                                    : entry.featured ? Theme.amber
                                                     : entry.lit ? Theme.text : Theme.textMuted
            }

            AppText {
                anchors.centerIn: parent
                visible: entry.iconText.length > 0
                text: entry.iconText
                kind: TextKind.Mono
                font.pixelSize: 13
                font.weight: Font.Bold
                color: entry.active ? Theme.inkOnAmber : entry.lit ? Theme.text : Theme.textMuted
                Accessible.ignored: true
            }
        }

        Column {
            anchors.left: tile.right
            anchors.leftMargin: 12
            anchors.right: trailingSlot.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            AppText {
                width: parent.width
                text: entry.label
                kind: TextKind.Label
                font.weight: entry.active ? Font.DemiBold : Font.Medium
                color: entry.active || entry.lit || entry.featured ? Theme.text : Theme.textSoft
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            AppText {
                width: parent.width
                visible: entry.hint.length > 0
                text: entry.hint
                kind: TextKind.Caption
                font.pixelSize: 12
                color: entry.featured ? Theme.alpha(Theme.amber, 0.85) : Theme.textFaint
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }

        Item {
            id: trailingSlot
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}

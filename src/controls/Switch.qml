import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// An on/off switch. It shows `on` and never changes it by itself: activating it reports the
// opposite value with activated(), and the owner decides. Its accessible name is `label`;
// with `showLabel` the label is also drawn beside it.
Pressable {
    id: control

    property bool on: false
    property string label: ""
    property bool showLabel: false

    signal activated(bool on)

    // The button's own checked state mirrors `on`, so that what it tells assistive technology
    // stays right; a pointer click flips it, and it is put back before the owner hears.
    checkable: true
    checked: on
    onClicked: {
        const next = !on
        checked = Qt.binding(() => control.on)
        activated(next)
    }

    implicitWidth: showLabel ? track.width + 12 + caption.implicitWidth : track.width
    implicitHeight: Math.max(track.height, showLabel ? caption.implicitHeight : 0)

    // The template announces a checkable button as a check box, named by its text.
    text: label
    Accessible.name: label
    Accessible.description: unavailableNote
    Accessible.checkable: true
    Accessible.checked: on

    // Drawn as plain children: the template's content and background slots are not needed.
    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 26
        radius: height / 2
        color: control.on ? Theme.amber : (control.hovered ? Theme.switchTrackHover : Theme.switchTrack)
        border.width: control.on ? 0 : 1
        border.color: control.hovered ? Theme.borderHover : Theme.borderStrong

        Behavior on color {
            ColorAnimation { duration: 160 }
        }

        Rectangle {
                width: 20
            height: 20
            radius: 10
            anchors.verticalCenter: parent.verticalCenter
            x: control.on ? parent.width - width - 3 : 3
            color: control.on ? Theme.inkOnAmber : Theme.textMuted
            scale: control.down ? 0.9 : 1

            Behavior on x {
                NumberAnimation { duration: 170; easing.type: Easing.OutCubic }
            }
            Behavior on color {
                ColorAnimation { duration: 160 }
            }
            Behavior on scale {
                NumberAnimation { duration: 90 }
            }
        }

        FocusRing {
            shown: control.visualFocus
            innerRadius: track.radius
        }
    }

    AppText {
        id: caption
        anchors.left: track.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: control.showLabel
        text: control.label
        kind: TextKind.Label
        Accessible.ignored: true
    }
}

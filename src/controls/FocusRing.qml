import QtQuick
import Ritmora.Theme

// The amber ring drawn around a control while it has keyboard focus. Place it inside the
// control's background; it stands a small gap outside its parent's edge.
Rectangle {
    id: ring
    objectName: "focusRing"

    property bool shown: false
    // Corner radius of the shape the ring goes around.
    property real innerRadius: Theme.radius
    property real gap: 3

    anchors.fill: parent
    anchors.margins: -(gap + border.width)
    radius: innerRadius + gap + border.width
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Accessible.ignored: true

    Behavior on opacity {
        NumberAnimation { duration: 110 }
    }
}

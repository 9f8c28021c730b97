import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Decoder

// Where the keying tape goes, until the shared tape lands: the strip with its label.
Rectangle {
    id: slot

    required property KeyingTimeline timeline
    required property real keyerWpm
    property real seconds: 6
    property string label: "Fita"

    implicitHeight: 150
    radius: Theme.radius
    color: "#080b11"
    border.color: Theme.border
    Accessible.ignored: true

    AppText {
        x: 14
        y: 10
        text: slot.label
        kind: "eyebrow"
        Accessible.ignored: true
    }
    Rectangle {
        x: slot.width - 28
        y: 8
        width: 1
        height: slot.height - 16
        color: Theme.amber
        opacity: 0.6
    }
    Rectangle {
        x: 10
        y: Math.round(slot.height * 0.6)
        width: slot.width - 38
        height: 1
        color: Theme.border
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Decoder
import Ritmora.DrillWidgets

// A strip of the recent tones (dits teal, dahs amber) and the characters keyed on the paddle,
// running from the present at the right towards the left. It moves only while something is on
// it.
Rectangle {
    id: tape

    required property KeyingTimeline timeline
    required property real keyerWpm
    property real seconds: 6
    property string label: "Fita"

    implicitWidth: 560
    implicitHeight: 150
    radius: Theme.radiusLarge
    color: Theme.well
    border.color: Theme.border
    clip: true

    Accessible.role: Accessible.Graphic
    Accessible.name: label
    Accessible.description: {
        const labels = timeline ? timeline.labels : []
        let keyed = ""
        for (let i = Math.max(0, labels.length - 12); i < labels.length; ++i)
            keyed += labels[i].ch
        return keyed.length > 0 ? "Últimos caracteres manipulados: " + keyed
                                : "Nada manipulado ainda"
    }

    KeyingTapeCanvas {
        id: canvas
        anchors.fill: parent
        timeline: tape.timeline
        keyerWpm: tape.keyerWpm
        seconds: tape.seconds
    }

    FrameAnimation {
        running: canvas.busy && tape.visible
        onTriggered: canvas.advance()
    }

    AppText {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 14
        text: tape.label
        kind: TextKind.Eyebrow
        color: Theme.textMuted
        Accessible.ignored: true
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// A figure on a tile: a small label above a large value, with an optional small unit after it.
// `accent` gives it the amber look, for the figure that matters most. A screen reader reads the
// tile as one line, "label: value unit".
Rectangle {
    id: tile

    property string label: ""
    property string value: ""
    property string unit: ""
    property bool accent: false

    implicitWidth: Math.max(150, Math.max(labelText.implicitWidth, figure.implicitWidth) + 40)
    implicitHeight: column.implicitHeight + 36
    radius: Theme.radiusLarge - 2
    color: accent ? Theme.amberWell : Theme.surface
    border.color: accent ? Theme.alpha(Theme.amber, 0.38) : Theme.border

    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value + (unit.length > 0 ? " " + unit : "")

    // A warm light from the top of an accented tile.
    Rectangle {
        visible: tile.accent
        anchors.fill: parent
        anchors.margins: 1
        radius: tile.radius - 1
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.alpha(Theme.amber, 0.10) }
            GradientStop { position: 1.0; color: Theme.alpha(Theme.amber, 0.0) }
        }
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 6

        AppText {
            id: labelText
            width: parent.width
            text: tile.label
            kind: TextKind.Eyebrow
            font.pixelSize: 11
            font.letterSpacing: 1.4
            color: tile.accent ? Theme.amber : Theme.textMuted
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Row {
            id: figure
            spacing: 6

            AppText {
                id: valueText
                text: tile.value
                kind: TextKind.Mono
                font.pixelSize: 30
                font.weight: Font.Bold
                font.letterSpacing: -0.5
                color: tile.accent ? Theme.amberLight : Theme.text
                Accessible.ignored: true
            }
            AppText {
                anchors.baseline: valueText.baseline
                visible: tile.unit.length > 0
                text: tile.unit
                kind: TextKind.Caption
                color: tile.accent ? Theme.alpha(Theme.amber, 0.8) : Theme.textFaint
                Accessible.ignored: true
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Course

// One item of the selected block beside the phase switch: its text and a bar of its
// progress, marked once learned; the tooltip counts its results.
Rectangle {
    id: chip

    // A row of the stage view model's `chips`.
    property stageChip row
    property int hue: 0

    implicitWidth: Math.max(44, label.implicitWidth + 20)
    implicitHeight: 36
    radius: Theme.radiusSmall
    color: row.done ? tint.wash(0.14) : Theme.surface
    border.color: row.done ? tint.accent : Theme.border

    Accessible.role: Accessible.StaticText
    Accessible.name: row.tooltip

    StepTint {
        id: tint
        hue: chip.hue
    }

    AppText {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        kind: TextKind.Mono
        font.pixelSize: 14
        font.weight: Font.DemiBold
        text: chip.row.text
        Accessible.ignored: true
    }
    Rectangle {
        x: 8
        y: parent.height - 8
        width: parent.width - 16
        height: 3
        radius: 1.5
        color: Theme.track
        Rectangle {
            width: parent.width * Math.min(1, chip.row.progress)
            height: parent.height
            radius: parent.radius
            color: tint.accent
        }
    }

    HoverHandler { id: hover }
    HoverTip {
        shown: hover.hovered
        text: chip.row.tooltip
    }
}

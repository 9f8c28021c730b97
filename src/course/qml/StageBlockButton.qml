pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Course

// One block of the stage header: a check mark once complete, "Lição n" (or "Bloco n") while
// open, else a lock; under it the block's items (the lesson title on the bonus stage) and a
// thin bar of its progress. Disabled unless the block is open.
Pressable {
    id: button

    // A row of the stage view model's `blocks`.
    property stageBlock row
    property int hue: 0
    readonly property bool selected: row.selected

    enabled: row.open
    implicitWidth: Math.max(150, caption.implicitWidth + 28)
    implicitHeight: 78
    text: row.name
    Accessible.role: Accessible.Button
    Accessible.name: row.name
    Accessible.description: describe([row.description, selected ? "selecionada" : "",
                                      unavailableNote])

    StepTint {
        id: tint
        hue: button.hue
    }

    background: Rectangle {
        radius: Theme.radius
        color: button.selected ? tint.wash(0.16) : button.hovered ? Theme.surfaceHover : Theme.surface
        border.color: button.selected ? tint.accent : Theme.border
        opacity: button.enabled ? 1 : 0.55
        FocusRing { shown: button.visualFocus }
    }
    contentItem: Item {}

    Column {
        x: 14
        y: 12
        width: button.width - 28
        spacing: 6

        Item {
            width: parent.width
            height: 20
            Icon {
                visible: button.row.done || !button.row.open
                name: button.row.done ? "check" : "lock"
                color: button.row.done ? Theme.success : Theme.textFaint
                size: 18
            }
            AppText {
                visible: button.row.label.length > 0
                kind: TextKind.Label
                font.weight: Font.DemiBold
                color: button.selected ? tint.accent : Theme.text
                text: button.row.label
                Accessible.ignored: true
            }
        }
        AppText {
            id: caption
            kind: TextKind.Mono
            font.pixelSize: 12
            color: Theme.textMuted
            text: button.row.caption
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 220)
            Accessible.ignored: true
        }
        Rectangle {
            width: parent.width
            height: 3
            radius: 1.5
            color: Theme.track
            Rectangle {
                width: parent.width * Math.min(1, button.row.progress)
                height: parent.height
                radius: parent.radius
                color: tint.accent
            }
            Accessible.ignored: true
        }
    }

    HoverHandler { id: hover }
    HoverTip {
        shown: hover.hovered
        text: button.row.tooltip
    }
}

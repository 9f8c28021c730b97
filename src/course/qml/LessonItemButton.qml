pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Morse
import Ritmora.Controls
import Ritmora.Course

// One item of a lesson's introduction: its text and its pattern (or, for an item of several
// characters, its short meaning); pressing it plays the item.
Pressable {
    id: button

    // A card of the stage view model's `cards`.
    property stageCard row
    readonly property string itemText: row.shown
    readonly property string pattern: row.pattern

    implicitHeight: 52
    text: itemText
    Accessible.role: Accessible.Button
    Accessible.name: "Ouvir " + itemText
    Accessible.description: pattern.length > 0 ? MorseText.spokenPattern(pattern)
                                               : row.shortMeaning

    background: Rectangle {
        radius: Theme.radius
        color: button.down ? Theme.surfacePressed : button.hovered ? Theme.surfaceHover : Theme.surfaceRaised
        border.color: button.hovered ? Theme.borderStrong : Theme.border
        FocusRing { shown: button.visualFocus }
    }
    contentItem: Item {}

    Row {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            kind: TextKind.Mono
            font.pixelSize: 20
            font.weight: Font.DemiBold
            text: button.itemText
            Accessible.ignored: true
        }
        PatternGlyph {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.pattern.length > 0
            code: button.pattern
            size: GlyphSize.Small
            Accessible.ignored: true
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.pattern.length === 0
            kind: TextKind.Caption
            text: button.row.shortMeaning
            Accessible.ignored: true
        }
    }

    HoverHandler { id: hover }
    HoverTip {
        shown: hover.hovered
        text: "Ouvir " + button.itemText
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse

// One character on the teleprinter: the character over its small pattern. Typed characters
// are tinted cyan, unreadable ones ("*", shown as "?") red; pressing it plays the character.
Pressable {
    id: entry

    required property string label
    required property string pattern
    required property bool typed
    required property bool unreadable
    required property string tooltip
    required property string spoken

    implicitWidth: Math.max(34, glyph.implicitWidth + 14, face.implicitWidth + 14)
    implicitHeight: 58

    Accessible.role: Accessible.Button
    Accessible.name: spoken
    Accessible.description: tooltip

    background: Rectangle {
        radius: Theme.radiusSmall
        color: entry.hovered ? Theme.surfaceRaised : "transparent"
        border.width: entry.unreadable ? 1 : 0
        border.color: Theme.alpha(Theme.danger, 0.5)
        FocusRing {
            shown: entry.visualFocus
            innerRadius: parent.radius
            gap: 1
        }
    }

    Item {
        anchors.fill: parent
        AppText {
            id: face
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            text: entry.unreadable ? "?" : entry.label
            kind: TextKind.Mono
            font.pixelSize: 24
            font.weight: Font.DemiBold
            color: entry.unreadable ? Theme.danger : entry.typed ? Theme.dit : Theme.text
            Accessible.ignored: true
        }
        PatternGlyph {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            y: 42
            code: entry.pattern
            size: GlyphSize.ExtraSmall
            dim: entry.unreadable
            Accessible.ignored: true
        }
    }

    HoverHandler { id: hover }
    // Made only while wanted: a teleprinter holds hundreds of entries.
    Loader {
        active: hover.hovered || entry.visualFocus
        sourceComponent: HoverTip {
            parent: entry
            text: entry.tooltip
            shown: hover.hovered || entry.visualFocus
            instant: entry.visualFocus
        }
    }
}

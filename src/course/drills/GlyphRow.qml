pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Morse
import Ritmora.Drills
import Ritmora.DrillWidgets

// The Morse pattern of every character of a text, side by side and centred.
Item {
    id: glyphRow

    property string text
    // A GlyphSize.
    property int size: GlyphSize.Medium

    readonly property var tokens: DrillText.tokens(text)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.glyphUnit(glyphRow.size) * 2.5

        Repeater {
            model: glyphRow.tokens

            delegate: PatternGlyph {
                required property string modelData
                code: MorseText.patternOf(modelData)
                size: glyphRow.size
                Accessible.name: DrillText.shown(modelData) + ": "
                                 + MorseText.spokenPattern(code)
            }
        }
    }
}

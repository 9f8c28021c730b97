import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse

// One character of the learner's sign: the character above its small glyph, read as one
// line ("P: ponto traço traço ponto").
Rectangle {
    id: tile

    property string character: ""
    property string pattern: ""
    property string accessibleName: ""

    implicitWidth: Math.max(46, glyph.implicitWidth + 22)
    implicitHeight: 64
    radius: Theme.radius
    color: Theme.surfaceRaised
    border.color: Theme.border

    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName

    Column {
        anchors.centerIn: parent
        spacing: 10

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.character
            kind: TextKind.Mono
            font.pixelSize: 19
            font.weight: Font.Bold
            Accessible.ignored: true
        }

        PatternGlyph {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            code: tile.pattern
            size: GlyphSize.Small
            Accessible.ignored: true
        }
    }
}

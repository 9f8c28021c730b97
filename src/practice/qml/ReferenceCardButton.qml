import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse

// One card of the code chart: the character, its pattern as text and as marks, and its name.
// Pressing it plays the character; while it sounds the card is lit amber. A screen reader
// hears the card as one button: "K, Kilo, traço ponto traço".
Pressable {
    id: card

    property string label: ""
    property string pattern: ""
    property string displayPattern: ""
    property string name: ""
    property string spoken: ""
    property bool sounding: false

    implicitWidth: 160
    implicitHeight: 148

    Accessible.role: Accessible.Button
    Accessible.name: spoken
    Accessible.description: sounding ? "tocando" : "Clique para ouvir"

    background: Rectangle {
        radius: Theme.radius
        color: card.sounding ? Theme.alpha(Theme.amber, 0.10)
                             : card.hovered ? Theme.surfaceRaised : Theme.surface
        border.width: 1
        border.color: card.sounding ? Theme.amber : card.hovered ? Theme.borderStrong : Theme.border

        FocusRing {
            shown: card.visualFocus
            innerRadius: parent.radius
        }
    }

    Item {
        anchors.fill: parent
        Column {
            anchors.centerIn: parent
            width: parent.width - 20
            spacing: 8

            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.label
                kind: TextKind.Mono
                font.pixelSize: card.label.length > 1 ? 24 : 30
                font.weight: Font.Bold
                color: card.sounding ? Theme.amber : Theme.text
                Accessible.ignored: true
            }
            Item {
                width: parent.width
                height: glyph.implicitHeight
                PatternGlyph {
                    id: glyph
                    anchors.horizontalCenter: parent.horizontalCenter
                    code: card.pattern
                    size: GlyphSize.Small
                    Accessible.ignored: true
                }
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.displayPattern
                kind: TextKind.Mono
                font.pixelSize: 13
                color: Theme.textMuted
                Accessible.ignored: true
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.name
                kind: TextKind.Caption
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Morse
import Ritmora.Keying
import Ritmora.Audio

// What the window shows until the application frame exists: the brand and the name in code,
// and the keying panel below them.
Rectangle {
    id: screen
    required property Paddles paddles
    required property AudioEngine audio

    color: Theme.page

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 28

        BrandMark {
            anchors.horizontalCenter: parent.horizontalCenter
            tileSize: 88
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Ritmora"
            color: Theme.text
            font.family: Theme.serif
            font.pixelSize: 64
            font.weight: Font.Bold
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Aprenda telegrafia no ritmo certo"
            color: Theme.textMuted
            font.family: Theme.serif
            font.italic: true
            font.pixelSize: 22
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            topPadding: 18

            Repeater {
                model: ["R", "I", "T", "M", "O", "R", "A"]
                delegate: Column {
                    id: letter
                    required property string modelData
                    required property int index
                    spacing: 12
                    PatternGlyph {
                        anchors.horizontalCenter: parent.horizontalCenter
                        code: MorseText.patternOf(letter.modelData)
                        size: GlyphSize.Large
                        animate: true
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: letter.modelData
                        color: Theme.textFaint
                        font.family: Theme.mono
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                }
            }
        }

        KeyingPanel {
            anchors.horizontalCenter: parent.horizontalCenter
            paddles: screen.paddles
            audio: screen.audio
        }
    }
}

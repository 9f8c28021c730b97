import QtQuick
import QtQuick.Controls
import Ritmora.Theme
import Ritmora.Keying
import Ritmora.Decoder
import Ritmora.Audio

// The paddle keys in the placeholder screen: their lamps, a capture button for each paddle,
// the text decoded from what is keyed, and a text field where typing does not key.
Rectangle {
    id: panel
    required property Paddles paddles
    required property AudioEngine audio

    width: 820
    implicitHeight: content.implicitHeight + 48
    radius: Theme.radiusLarge
    color: Theme.surface
    border.color: Theme.border

    KeyedTextSession {
        id: session
        engine: panel.audio
    }

    component Caption: Text {
        color: Theme.textMuted
        font.family: Theme.sans
        font.pixelSize: 13
        font.weight: Font.Medium
    }

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 24
        spacing: 18

        Row {
            spacing: 36

            Column {
                spacing: 10
                Caption { text: "Paddle" }
                PaddleStatus {
                    paddles: panel.paddles
                }
            }
            Column {
                spacing: 8
                Caption { text: "Ponto" }
                KeyCaptureButton {
                    objectName: "dotKeyCapture"
                    paddles: panel.paddles
                    which: Paddles.DotKey
                    focus: true
                }
            }
            Column {
                spacing: 8
                Caption { text: "Traço" }
                KeyCaptureButton {
                    objectName: "dashKeyCapture"
                    paddles: panel.paddles
                    which: Paddles.DashKey
                }
            }
        }

        Column {
            width: parent.width
            spacing: 8
            Caption { text: "Texto decodificado" }
            Rectangle {
                width: parent.width
                height: 48
                radius: Theme.radius
                color: Theme.page
                border.color: Theme.border

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 14
                    spacing: 8
                    Text {
                        objectName: "decodedText"
                        text: session.text
                        color: Theme.text
                        font.family: Theme.mono
                        font.pixelSize: 20
                    }
                    Text {
                        text: session.pending
                        color: Theme.amber
                        font.family: Theme.mono
                        font.pixelSize: 20
                    }
                    Text {
                        visible: !session.active
                        text: "O decodificador aguarda o motor de áudio."
                        color: Theme.textFaint
                        font.family: Theme.sans
                        font.pixelSize: 14
                    }
                }
            }
        }

        TextField {
            id: field
            objectName: "typingField"
            width: parent.width
            Accessible.name: "Texto livre"
            placeholderText: "Escreva aqui: o que se digita num campo de texto não manipula"
            placeholderTextColor: Theme.textFaint
            color: Theme.text
            font.family: Theme.sans
            font.pixelSize: 15
            leftPadding: 14
            rightPadding: 14
            background: Rectangle {
                implicitHeight: 42
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.color: field.activeFocus ? Theme.dit : Theme.border
            }
        }
    }
}

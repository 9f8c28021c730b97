import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Keying

// Three lamps: the dit paddle, the dah paddle and the side tone, each with its caption.
Row {
    id: status
    required property Paddles paddles

    spacing: 18
    Accessible.role: Accessible.Grouping
    Accessible.name: "Estado do paddle"

    component Lamp: Column {
        id: lamp
        required property bool lit
        required property color litColor
        required property string title
        required property string caption
        spacing: 6
        // Read as a text with its state: an indicator role is not announced over AT-SPI.
        Accessible.role: Accessible.StaticText
        Accessible.name: lamp.title
        Accessible.description: lamp.lit ? "aceso" : "apagado"

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 18
            height: 18
            radius: 9
            color: lamp.lit ? lamp.litColor : Theme.glyphDim
            border.color: lamp.lit ? Qt.lighter(lamp.litColor, 1.3) : Theme.borderStrong
            opacity: lamp.lit ? 1 : 0.6

            HoverHandler { id: hover }
            HoverTip {
                shown: hover.hovered
                text: lamp.title
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: lamp.caption
            textFormat: Text.PlainText
            color: lamp.lit ? Theme.text : Theme.textMuted
            font.family: Theme.mono
            font.pixelSize: 13
        }
    }

    Lamp {
        objectName: "ditLamp"
        lit: status.paddles.dot
        litColor: Theme.dit
        title: status.paddles.ditTitle
        caption: status.paddles.ditCaption
    }
    Lamp {
        objectName: "dahLamp"
        lit: status.paddles.dash
        litColor: Theme.dah
        title: status.paddles.dahTitle
        caption: status.paddles.dahCaption
    }
    Lamp {
        objectName: "toneLamp"
        lit: status.paddles.tone
        litColor: Theme.success
        title: "Tom lateral"
        caption: status.paddles.toneCaption
    }
}

import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls

// The typing bar's field. It always stays empty: every key is handed on as it is pressed
// (character, word space, erase), and pasted text is handed on whole. Escape gives the
// keyboard back to the paddle keys. Keys with Ctrl, Alt or Meta are left alone.
T.TextField {
    id: field

    signal typed(string character)
    signal wordEnded()
    signal erased()
    signal pasted(string text)

    implicitWidth: 320
    implicitHeight: 48
    leftPadding: 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    placeholderTextColor: Theme.textFaint
    font.family: Theme.mono
    font.pixelSize: 18
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferUppercase
    hoverEnabled: true

    Accessible.name: "Digitar letras e palavras"
    Accessible.description: placeholderText

    Keys.onPressed: (event) => {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return
        switch (event.key) {
        case Qt.Key_Escape:
            field.focus = false
            break
        case Qt.Key_Backspace:
            field.erased()
            break
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Enter:
            field.wordEnded()
            break
        default:
            if (event.text.length !== 1 || event.text.charCodeAt(0) < 32)
                return
            field.typed(event.text)
        }
        event.accepted = true
    }

    onTextChanged: {
        if (text.length === 0)
            return
        const pastedText = text
        text = ""
        pasted(pastedText)
    }

    background: Rectangle {
        implicitHeight: 48
        radius: Theme.radius
        color: Theme.well
        border.width: 1
        border.color: field.activeFocus ? Theme.amber : field.hovered ? Theme.borderHover : Theme.borderStrong

        FocusRing {
            shown: field.activeFocus
            innerRadius: parent.radius
            gap: 2
        }
    }

    AppText {
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height
        verticalAlignment: Text.AlignVCenter
        visible: field.length === 0 && field.preeditText.length === 0
        text: field.placeholderText
        font.pixelSize: 16
        color: field.placeholderTextColor
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls

// The field of the learner's own text in the sending practice, in capitals as typed.
T.TextField {
    id: field

    implicitWidth: 420
    implicitHeight: 48
    leftPadding: 16
    rightPadding: 16
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    placeholderTextColor: Theme.textFaint
    font.family: Theme.mono
    font.pixelSize: 18
    font.letterSpacing: 1
    selectByMouse: true
    hoverEnabled: true
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase

    Accessible.name: "Seu texto"
    Accessible.description: placeholderText

    background: Rectangle {
        implicitHeight: 48
        radius: Theme.radius
        color: Theme.well
        border.width: 1
        border.color: field.hovered && !field.activeFocus ? Theme.borderHover : Theme.borderStrong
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

import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls

// A one-line text field of the setup screens: a dark well with the placeholder in a faint
// tone, an amber ring while it has the keyboard focus, and no spelling help. Its accessible
// name is `label`; `monospace` sets codes (callsigns) in the monospaced face.
T.TextField {
    id: field

    property string label: ""
    property bool monospace: false

    implicitWidth: 320
    implicitHeight: 48
    leftPadding: 16
    rightPadding: 16
    verticalAlignment: TextInput.AlignVCenter

    color: Theme.text
    selectionColor: Theme.alpha(Theme.amber, 0.35)
    selectedTextColor: Theme.text
    placeholderTextColor: Theme.textFaint
    font.family: monospace ? Theme.mono : Theme.sans
    font.pixelSize: monospace ? 20 : 16
    font.weight: monospace ? Font.DemiBold : Font.Normal
    font.letterSpacing: monospace ? 2 : 0
    selectByMouse: true
    hoverEnabled: true
    // No spelling check, no word completion, no automatic capitals.
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

    Accessible.name: label
    Accessible.description: placeholderText

    background: Rectangle {
        implicitHeight: 48
        radius: Theme.radius
        color: Theme.well
        border.width: 1
        border.color: field.hovered && !field.activeFocus ? Theme.borderHover : Theme.borderStrong
        Behavior on border.color {
            ColorAnimation { duration: 120 }
        }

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
        // Plain text even in a field for codes: it is a note, not a code.
        font.family: Theme.sans
        font.pixelSize: 16
        color: field.placeholderTextColor
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

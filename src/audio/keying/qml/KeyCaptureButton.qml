import QtQuick
import QtQuick.Controls
import Ritmora.Theme
import Ritmora.Keying

// Shows a paddle's binding as a key cap; activated, it captures the next key, combination or
// lone modifier key as the new binding of `which` (Paddles.DotKey or Paddles.DashKey).
AbstractButton {
    id: control

    required property Paddles paddles
    property alias which: capture.which
    readonly property alias listening: capture.listening

    // The prompt may be longer than a narrow button is wide: it wraps, and the button grows
    // to hold it rather than letting it spill over its border.
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(180, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: 14
    verticalPadding: 7
    focusPolicy: Qt.StrongFocus
    Accessible.name: capture.listening ? capture.prompt : capture.label + " — trocar"

    onClicked: capture.toggle()

    // Enter starts the capture as Space does, on release, so that the Enter key itself is not
    // taken for the new binding.
    property bool enterHeld: false
    function isPlainEnter(event) {
        return (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
               && (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) === 0
    }
    Keys.onPressed: (event) => {
        event.accepted = isPlainEnter(event)
        if (event.accepted && !event.isAutoRepeat)
            enterHeld = true
    }
    Keys.onReleased: (event) => {
        event.accepted = isPlainEnter(event)
        if (event.accepted && enterHeld && !event.isAutoRepeat) {
            enterHeld = false
            capture.toggle()
        }
    }
    onActiveFocusChanged: if (!activeFocus) enterHeld = false

    KeyCaptureController {
        id: capture
        paddles: control.paddles
    }

    // The key cap and "trocar" while idle, the capture prompt while listening.
    component Face: Item {
        id: face
        required property bool listening
        required property string label
        required property string prompt
        implicitWidth: listening ? promptText.implicitWidth : idle.implicitWidth
        implicitHeight: listening ? Math.max(idle.implicitHeight, promptText.height)
                                  : idle.implicitHeight

        Row {
            id: idle
            anchors.centerIn: parent
            spacing: 10
            visible: !face.listening

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(34, keyCap.implicitWidth + 16)
                height: 30
                radius: Theme.radiusSmall
                color: Theme.surfaceRaised
                border.color: Theme.borderStrong

                Text {
                    id: keyCap
                    anchors.centerIn: parent
                    text: face.label
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.mono
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "trocar"
                color: Theme.textMuted
                font.family: Theme.sans
                font.pixelSize: 14
            }
        }

        Text {
            id: promptText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, face.width)
            visible: face.listening
            text: face.prompt
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.amber
            font.family: Theme.sans
            font.pixelSize: 14
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: capture.listening ? Theme.surfaceRaised : Theme.surface
        border.width: control.visualFocus || capture.listening ? 2 : 1
        border.color: capture.listening ? Theme.amber
                                        : control.visualFocus ? Theme.dit : Theme.border
    }

    contentItem: Face {
        listening: capture.listening
        label: capture.label
        prompt: capture.prompt
    }
}

import QtQuick
import Ritmora.Controls
import Ritmora.Audio
import Ritmora.Practice

// Playing: the tone lamp, whether the copy still plays, the size of the copy, "Parar",
// "Corrigir" and the field the copy is typed into.
Column {
    id: body

    required property KochViewModel viewModel
    required property AudioEngine audio

    function focusField() {
        field.forceActiveFocus()
    }

    spacing: 18

    Row {
        spacing: 14
        ListeningBars {
            anchors.verticalCenter: parent.verticalCenter
            on: body.audio !== null && body.audio.toneLamp
        }
        AppText {
            objectName: "playingText"
            anchors.verticalCenter: parent.verticalCenter
            text: body.viewModel.playing ? "Ouvindo…" : "Terminou — confira sua cópia"
            kind: TextKind.Heading
        }
    }
    AppText {
        width: parent.width
        text: body.viewModel.groupCount + " grupos de " + body.viewModel.groupSize
              + ". Não pare em letra perdida: siga adiante."
        kind: TextKind.Caption
        wrapMode: Text.WordWrap
    }
    AppTextArea {
        id: field
        objectName: "copyField"
        minimumHeight: 140
        monospace: true
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase | Qt.ImhNoAutoUppercase
        label: "Sua cópia"
        width: parent.width
        placeholderText: "Digite aqui o que ouvir…"
        // The view model keeps the copy upper-cased. Its text is taken back only where it
        // differs, and with the cursor where it was: a binding would put the cursor at the
        // start after every lower-case letter and so reverse what is typed.
        function takeCopy() {
            if (text === body.viewModel.copy)
                return
            const at = cursorPosition
            text = body.viewModel.copy
            cursorPosition = Math.min(at, length)
        }

        Component.onCompleted: takeCopy()
        onTextChanged: {
            body.viewModel.copy = text
            takeCopy()
        }

        Connections {
            target: body.viewModel
            function onCopyChanged() {
                field.takeCopy()
            }
        }
    }
    Row {
        spacing: 12
        AppButton {
            objectName: "stopButton"
            visible: body.viewModel.playing
            look: ButtonLook.Secondary
            iconName: "stop"
            text: "Parar"
            onClicked: body.viewModel.stopPlaying()
        }
        AppButton {
            objectName: "checkButton"
            iconName: "check"
            text: "Corrigir"
            enterPriority: 1
            onClicked: body.viewModel.check()
        }
    }
}

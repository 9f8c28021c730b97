pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Practice

// The correction: the accuracy ring, passed or not, the count, "Repetir", the next lesson
// after a pass, "Salvar áudio", and the copy position by position.
Column {
    id: body

    required property KochViewModel viewModel

    function focusFirst() {
        repeatButton.forceActiveFocus()
    }

    spacing: 20

    Row {
        spacing: 24
        ProgressRing {
            objectName: "accuracyRing"
            size: 110
            stroke: 9
            hue: body.viewModel.passed ? 140 : 10
            value: body.viewModel.accuracy
            label: "Acerto"
            valueText: body.viewModel.percent + "%"
            Accessible.ignored: true
            Column {
                anchors.centerIn: parent
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: body.viewModel.percent + "%"
                    kind: TextKind.Mono
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "acerto"
                    kind: TextKind.Caption
                    Accessible.ignored: true
                }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: body.width - 134
            spacing: 8
            AppText {
                objectName: "resultHeading"
                text: body.viewModel.resultHeading
                kind: TextKind.Heading
                color: body.viewModel.passed ? Theme.success : Theme.text
            }
            AppText {
                width: parent.width
                text: body.viewModel.resultLine
                kind: TextKind.Body
                wrapMode: Text.WordWrap
            }
        }
    }

    Flow {
        width: parent.width
        spacing: 10
        AppButton {
            id: repeatButton
            objectName: "repeatButton"
            look: body.viewModel.offersNextLesson ? ButtonLook.Secondary : ButtonLook.Primary
            iconName: "refresh"
            text: "Repetir"
            enterPriority: 1
            onClicked: body.viewModel.start()
        }
        AppButton {
            objectName: "advanceButton"
            visible: body.viewModel.offersNextLesson
            iconName: "arrowRight"
            iconAfter: true
            text: "Lição " + (body.viewModel.lesson + 1)
            enterPriority: 2
            onClicked: body.viewModel.advance()
        }
        AppButton {
            objectName: "saveAudioButton"
            visible: body.viewModel.canSave
            look: ButtonLook.Ghost
            iconName: "download"
            text: "Salvar áudio"
            onClicked: body.viewModel.saveAudio()
        }
    }
    AppText {
        objectName: "saveNote"
        visible: body.viewModel.saveNote.length > 0
        width: parent.width
        text: body.viewModel.saveNote
        kind: TextKind.Caption
        color: body.viewModel.saveFailed ? Theme.danger : Theme.textMuted
        wrapMode: Text.WordWrap
    }

    Flow {
        objectName: "diff"
        width: parent.width
        spacing: 3
        Accessible.role: Accessible.StaticText
        Accessible.name: "Correção: " + body.viewModel.resultLine
        Repeater {
            model: body.viewModel.diff
            delegate: DiffCell {
                required property kochDiffCell modelData
                blank: modelData.blank
                shown: modelData.shown
                mark: modelData.mark
                received: modelData.received
                spoken: modelData.spoken
            }
        }
    }
}

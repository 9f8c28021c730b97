pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Exam

// Part 2 of 2: the passage played at 15, 10 and 5 wpm with pauses between, without stopping;
// the learner writes the copy and hands it in.
Item {
    id: part

    required property ExamViewModel viewModel
    required property LearnerStateBridge learner

    readonly property bool ready: viewModel.rxPhase === ExamViewModel.RxReady
    readonly property bool done: viewModel.rxPhase === ExamViewModel.RxDone

    implicitHeight: column.height

    Announcer {
        id: announcer
        property int lastPhase: ExamViewModel.RxReady
        property int lastPass: -1
    }

    Connections {
        target: part.viewModel
        function onReceivingChanged() {
            const phase = part.viewModel.rxPhase
            if (phase === announcer.lastPhase && part.viewModel.rxPassIndex === announcer.lastPass)
                return
            announcer.lastPhase = phase
            announcer.lastPass = part.viewModel.rxPassIndex
            if (phase === ExamViewModel.RxPlaying)
                announcer.say((part.viewModel.rxPassIndex + 1) + "ª passagem: "
                              + part.viewModel.rxRows[part.viewModel.rxPassIndex].speed)
            else if (phase === ExamViewModel.RxPause)
                announcer.say("Pausa.")
            else if (phase === ExamViewModel.RxDone)
                announcer.say("Transmissão encerrada. Revise sua cópia e entregue.")
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 24

        ScreenHeader {
            width: parent.width
            eyebrow: "Parte 2 de 2"
            title: "Recepção auditiva"

            ListeningBars {
                on: part.viewModel.rxPhase === ExamViewModel.RxPlaying
                Accessible.ignored: true
            }
        }

        AppText {
            width: Math.min(parent.width, 760)
            kind: TextKind.Body
            color: Theme.textMuted
            text: "Uma frase será transmitida três vezes, sem interrupção: a 15, a 10 e a 5 palavras por minuto. Escreva o que copiar; use as passagens mais lentas para completar e corrigir. Se perder uma letra, pule para a próxima."
        }

        Panel {
            width: parent.width
            spacing: 14

            Repeater {
                model: part.viewModel.rxRows
                delegate: Item {
                    id: row
                    required property examPassRow modelData
                    width: parent ? (parent as Item).width : 0
                    height: 28
                    Accessible.role: Accessible.StaticText
                    Accessible.name: row.modelData.label + ", " + row.modelData.speed + ": " + row.modelData.status

                    AppText {
                        width: 130
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.label
                        kind: TextKind.Label
                    }
                    AppText {
                        x: 130
                        width: 80
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.speed
                        kind: TextKind.Mono
                        color: Theme.textMuted
                    }
                    Rectangle {
                        id: track
                        x: 220
                        width: row.width - 220 - 130
                        height: 6
                        radius: 3
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.track
                        Rectangle {
                            width: track.width * row.modelData.progress
                            height: parent.height
                            radius: 3
                            color: Theme.barCyan
                        }
                    }
                    AppText {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.status
                        kind: TextKind.Caption
                        color: row.modelData.playing ? Theme.dit : Theme.textFaint
                    }
                }
            }
        }

        AppTextArea {
            id: copyField
            objectName: "copyField"
            width: parent.width
            height: 180
            padding: 14
            monospace: true
            font.pixelSize: 18
            font.letterSpacing: 0
            label: "Sua cópia"
            placeholderText: part.ready ? "Sua cópia aparece aqui. Clique em Iniciar recepção quando estiver pronto."
                                        : "Escreva o que ouvir…"
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhUppercaseOnly
            text: part.viewModel.rxCopy
            onTextChanged: {
                if (text !== part.viewModel.rxCopy) {
                    const at = cursorPosition
                    part.viewModel.rxCopy = text
                    cursorPosition = Math.min(at, length)
                }
            }
        }

        Row {
            width: parent.width
            spacing: 20

            Slider {
                visible: part.ready
                width: 360
                label: "Tom"
                from: 400
                to: 1000
                stepSize: 10
                unit: "Hz"
                value: part.learner.settings.toneHz
                onMoved: (value) => part.learner.settings.toneHz = value
            }
            AppButton {
                visible: part.ready
                anchors.verticalCenter: parent.verticalCenter
                text: "Iniciar recepção"
                keyHint: "Enter"
                enterPriority: 1
                onClicked: {
                    copyField.forceActiveFocus()
                    part.viewModel.startReception()
                }
            }
            AppText {
                visible: !part.ready
                anchors.verticalCenter: parent.verticalCenter
                text: part.done ? "Transmissão encerrada. Revise sua cópia e entregue."
                                : "A transmissão não será interrompida."
                kind: TextKind.Body
                color: Theme.textMuted
            }
            AppButton {
                visible: !part.ready
                anchors.verticalCenter: parent.verticalCenter
                text: part.done ? "Entregar e corrigir" : "Encerrar agora"
                look: part.done ? ButtonLook.Primary : ButtonLook.Secondary
                enterPriority: part.done ? 1 : 0
                onClicked: part.viewModel.handIn()
            }
        }
    }
}

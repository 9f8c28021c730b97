pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.DrillWidgets
import Ritmora.Personal

// Was it the learner's own call? The call or a look-alike is played, faster with every right
// answer in a row. S or Left says yes, N or Right says no, Space plays it again. A focus scope:
// a click on one of its buttons gives the keys back to the drill, not to the window.
FocusScope {
    id: drill

    required property LearnerStateBridge learner
    required property AudioEngine audio
    property string stageId: ""
    property string call: ""
    property string word: "indicativo"
    // Whether the drill's screen is on view: hidden, it is silent and takes no answer.
    property bool active: true

    signal next()

    readonly property alias viewModel: vm

    implicitHeight: layout.implicitHeight

    RecognizeDrillViewModel {
        id: vm
        learner: drill.learner
        audio: drill.audio
        stageId: drill.stageId
        call: drill.call
        word: drill.word
        active: drill.active
        onResultTextChanged: announcer.say(vm.resultText)
    }

    Keys.onPressed: (event) => {
        if ((event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) !== 0)
            return
        if (vm.pressKey(event.key))
            event.accepted = true
    }

    Announcer { id: announcer }

    Row {
        id: layout
        width: parent.width
        spacing: 24

        Column {
            width: parent.width - side.width - parent.spacing
            spacing: 24

            Panel {
                id: card
                width: parent.width
                title: vm.started ? vm.question : vm.prompt

                AppText {
                    width: parent.width
                    visible: !vm.started
                    kind: TextKind.Lead
                    text: vm.intro
                }
                AppButton {
                    objectName: "beginButton"
                    visible: !vm.started
                    text: "Começar"
                    iconName: "play"
                    keyHint: "Enter"
                    enterPriority: 1
                    onClicked: {
                        drill.forceActiveFocus()
                        vm.begin()
                    }
                }

                Item {
                    visible: vm.started
                    width: parent.width
                    height: 24
                    ListeningBars {
                        anchors.verticalCenter: parent.verticalCenter
                        on: drill.audio ? drill.audio.toneLamp : false
                    }
                }

                // What was played, once answered: the characters that differ from the call lit.
                Row {
                    objectName: "playedText"
                    visible: vm.answered
                    spacing: 6
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Tocado: " + vm.playedText
                    Repeater {
                        model: vm.playedChars
                        delegate: Rectangle {
                            id: cell
                            required property playedChar modelData
                            width: 44
                            height: 56
                            radius: Theme.radiusSmall
                            color: modelData.differs ? Theme.alpha(Theme.danger, 0.16) : Theme.surfaceRaised
                            border.color: modelData.differs ? Theme.danger : Theme.border
                            Accessible.ignored: true
                            AppText {
                                anchors.centerIn: parent
                                kind: TextKind.Mono
                                text: cell.modelData.text
                                font.pixelSize: 28
                                font.weight: Font.Bold
                                color: cell.modelData.differs ? Theme.danger : Theme.text
                                Accessible.ignored: true
                            }
                        }
                    }
                }

                Flow {
                    visible: vm.started
                    width: parent.width
                    spacing: 12

                    AppButton {
                        id: yesButton
                        objectName: "yesButton"
                        text: "Sim, é o meu"
                        look: vm.answered && vm.playedCall ? ButtonLook.Primary : ButtonLook.Secondary
                        keyHint: "S"
                        enabled: !vm.answered || vm.playedCall
                        onClicked: vm.answer(true)
                    }
                    AppButton {
                        objectName: "noButton"
                        text: "Não é"
                        look: vm.answered && !vm.playedCall ? ButtonLook.Primary : ButtonLook.Secondary
                        keyHint: "N"
                        enabled: !vm.answered || !vm.playedCall
                        onClicked: vm.answer(false)
                    }
                    AppButton {
                        objectName: "replayButton"
                        text: "Repetir"
                        look: ButtonLook.Ghost
                        iconName: "refresh"
                        keyHint: "espaço"
                        onClicked: vm.replay()
                    }
                    AppButton {
                        objectName: "nextTrialButton"
                        visible: vm.showNext
                        text: "Próximo"
                        iconName: "arrowRight"
                        iconAfter: true
                        keyHint: "Enter"
                        enterPriority: 1
                        onClicked: {
                            drill.forceActiveFocus()
                            vm.next()
                        }
                    }
                }

                AppText {
                    objectName: "trialResult"
                    width: parent.width
                    visible: vm.answered
                    kind: TextKind.Label
                    text: vm.resultText
                    color: vm.lastRight ? Theme.success : Theme.danger
                }
            }

            // On the air a call is picked out of the noise.
            BandConditionsPanel {
                objectName: "bandPanel"
                width: parent.width
                learner: drill.learner
                audio: drill.audio
                samplesAllowed: !vm.started || vm.answered
            }
        }

        Column {
            id: side
            width: 240
            spacing: 14

            StatTile {
                width: parent.width
                label: "Acertos"
                value: vm.rx + " / " + vm.goalRx
                accent: true
            }
            StatTile {
                width: parent.width
                label: "Sequência"
                value: String(vm.streak)
            }
            StatTile {
                width: parent.width
                label: "Velocidade"
                value: vm.speedText
                unit: "PPM"
            }
            AppButton {
                objectName: "nowSendButton"
                visible: vm.heard
                width: parent.width
                text: "Agora transmita"
                iconName: "arrowRight"
                iconAfter: true
                keyHint: "Enter"
                enterPriority: 1
                onClicked: drill.next()
            }
        }
    }
}

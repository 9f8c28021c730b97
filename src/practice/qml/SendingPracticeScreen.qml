pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Decoder
import Ritmora.DrillWidgets
import Ritmora.Practice

// The sending practice ("transmissao"): an endless series of short texts from the chosen
// source, each checked character by character as it is keyed; a right text brings the next.
// The frame sets the width and scrolls the whole height.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true
    required property AudioEngine audio
    required property KeyingTimeline keyingTimeline

    readonly property alias viewModel: vm

    implicitHeight: content.y + content.height + Theme.pageMargin

    SendingPracticeViewModel {
        id: vm
        learner: screen.learner
        engine: screen.audio
        active: screen.shown
        keyingTimeline: screen.keyingTimeline
        onFiguresChanged: if (lastResult.length > 0) announcer.say(lastResult)
    }

    Announcer { id: announcer }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(Theme.contentMaxWidth, screen.width - 2 * Theme.pageMargin))
        spacing: 24

        ScreenHeader {
            width: parent.width
            eyebrow: "Transmissão"
            title: "Treine o <font color=\"" + Theme.amber + "\">paddle</font>"
            lead: "Envie o texto mostrado. Cada letra é conferida na hora; ao acertar tudo, vem o próximo."
        }

        SegmentedChoice {
            objectName: "sourceChoice"
            width: parent.width
            label: "Fonte dos textos"
            options: vm.sources
            value: vm.source
            onActivated: (value) => vm.choose(value)
        }

        Row {
            visible: vm.source === SendingSourceKind.Livre
            width: parent.width
            spacing: 12
            AppTextField {
                id: ownField
                objectName: "ownTextField"
                implicitWidth: 420
                monospace: true
                font.pixelSize: 18
                font.weight: Font.Normal
                font.letterSpacing: 1
                // In capitals as typed.
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
                label: "Seu texto"
                width: Math.min(560, parent.width - useButton.width - parent.spacing)
                text: vm.ownText
                placeholderText: "Digite o texto para treinar"
                onTextEdited: vm.ownText = text
                onAccepted: vm.useOwnText()
            }
            AppButton {
                id: useButton
                objectName: "useOwnTextButton"
                look: ButtonLook.Secondary
                text: "Usar texto"
                onClicked: vm.useOwnText()
            }
        }

        Item {
            id: columns
            readonly property bool wide: width >= 860
            readonly property real gap: 24
            readonly property real sideWidth: wide ? 260 : width
            width: parent.width
            height: wide ? Math.max(sendPanel.height, tiles.height) : tiles.y + tiles.height

            Panel {
                id: sendPanel
                objectName: "sendPanel"
                width: columns.wide ? columns.width - columns.sideWidth - columns.gap : columns.width
                title: "Envie"

                Row {
                    spacing: 12
                    AppButton {
                        objectName: "modelButton"
                        look: ButtonLook.Secondary
                        compact: true
                        iconName: "play"
                        text: "Ouvir modelo"
                        onClicked: vm.playModel()
                    }
                    AppButton {
                        objectName: "skipButton"
                        look: ButtonLook.Ghost
                        compact: true
                        iconName: "arrowRight"
                        text: "Pular"
                        onClicked: vm.skip()
                    }
                    Item { width: 12; height: 1 }
                    Switch {
                        objectName: "guideSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        label: "Mostrar código"
                        on: vm.showGuide
                        onActivated: (on) => vm.showGuide = on
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Código"
                        kind: TextKind.Label
                        Accessible.ignored: true
                    }
                }

                SendTarget {
                    id: target
                    objectName: "sendTarget"
                    width: parent.width
                    attempt: vm.target
                    showGuide: vm.showGuide
                    size: GlyphSize.Large
                }
            }

            Column {
                id: tiles
                x: columns.wide ? sendPanel.width + columns.gap : 0
                y: columns.wide ? 0 : sendPanel.height + columns.gap
                width: columns.sideWidth
                spacing: 12
                StatTile {
                    objectName: "precisionTile"
                    width: parent.width
                    label: "Precisão"
                    value: vm.precision
                    accent: true
                }
                StatTile {
                    objectName: "perfectTile"
                    width: parent.width
                    label: "Sem erro"
                    value: String(vm.textsRight)
                    unit: "/ " + vm.textsSent
                }
                StatTile {
                    objectName: "keyerTile"
                    width: parent.width
                    label: "Keyer"
                    value: String(vm.keyerWpm)
                    unit: "PPM"
                }
            }
        }

        KeyingTape {
            objectName: "sendingTape"
            width: parent.width
            height: 150
            timeline: screen.keyingTimeline
            keyerWpm: vm.keyerWpm
            label: "Seu manipulado"
        }

        KeyingRhythmPanel {
            objectName: "sendingRhythmPanel"
            width: parent.width
            rhythm: vm.keyingRhythm
        }
    }
}

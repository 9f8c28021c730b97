pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse
import Ritmora.Audio
import Ritmora.Decoder
import Ritmora.Course
import Ritmora.DrillWidgets
import Ritmora.Personal

// Getting to know the call: a tile per character, the call played whole or letter by letter,
// the repeat-after-me strip without a goal, the keying tape and a tip. Nothing is recorded.
Item {
    id: intro

    required property AudioEngine audio
    required property KeyingTimeline keyingTimeline
    required property real keyerWpm
    property string call: ""
    // Whether the phase's screen is on view: hidden, it is silent and starts nothing.
    property bool active: true

    signal next()

    implicitHeight: column.implicitHeight

    TextPlayer {
        id: player
        engine: intro.audio
    }

    CallIntroViewModel {
        id: vm
        player: player
        call: intro.call
        active: intro.active
    }

    Column {
        id: column
        width: parent.width
        spacing: 20

        Panel {
            width: parent.width
            title: "Conheça cada caractere"

            Flow {
                id: tiles
                width: parent.width
                spacing: 12

                Repeater {
                    model: vm.tiles

                    delegate: Pressable {
                        id: tile
                        required property callTile modelData
                        required property int index
                        readonly property bool lit: vm.highlight === index

                        objectName: "callTile" + index
                        width: 112
                        height: 150
                        enabled: !vm.busy
                        onClicked: vm.playTile(index)

                        Accessible.name: modelData.text + (modelData.name.length > 0 ? ", " + modelData.name : "")
                        Accessible.description: describe([MorseText.spokenPattern(modelData.pattern), unavailableNote])

                        Accessible.role: Accessible.Button
                        background: Rectangle {
                            radius: Theme.radius
                            color: tile.lit ? Theme.alpha(Theme.amber, 0.12) : Theme.surfaceRaised
                            border.color: tile.lit ? Theme.amber : tile.hovered ? Theme.borderStrong : Theme.border
                            border.width: tile.lit ? 2 : 1
                            FocusRing { shown: tile.visualFocus }
                        }
                        contentItem: Item {}

                        Column {
                            anchors.centerIn: parent
                            spacing: 8
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                kind: TextKind.Mono
                                text: tile.modelData.text
                                font.pixelSize: 36
                                font.weight: Font.Bold
                                color: tile.lit ? Theme.amber : Theme.text
                                Accessible.ignored: true
                            }
                            PatternGlyph {
                                anchors.horizontalCenter: parent.horizontalCenter
                                code: tile.modelData.pattern
                                size: GlyphSize.Small
                                Accessible.ignored: true
                            }
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                kind: TextKind.Mono
                                text: tile.modelData.display
                                color: Theme.textMuted
                                Accessible.ignored: true
                            }
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                kind: TextKind.Caption
                                text: tile.modelData.name.length > 0 ? tile.modelData.name : " "
                                color: Theme.textFaint
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 12

                AppButton {
                    objectName: "listenButton"
                    text: vm.listenLabel
                    look: ButtonLook.Secondary
                    iconName: "play"
                    enabled: !vm.busy && !player.playing
                    onClicked: vm.playWhole()
                }
                AppButton {
                    objectName: "lettersButton"
                    text: "Letra por letra"
                    look: ButtonLook.Secondary
                    iconName: "sound"
                    enabled: !vm.busy && !player.playing
                    onClicked: vm.playLetters()
                }
                AppButton {
                    objectName: "stopButton"
                    text: "Parar"
                    look: ButtonLook.Ghost
                    iconName: "stop"
                    enabled: vm.busy || player.playing
                    onClicked: {
                        vm.stop()
                        player.stop()
                    }
                }
                AppButton {
                    objectName: "ladderButton"
                    text: "Escada de velocidade"
                    iconName: "arrowRight"
                    iconAfter: true
                    keyHint: "Enter"
                    enterPriority: 1
                    onClicked: intro.next()
                }
            }
        }

        Panel {
            width: parent.width
            title: "Repita no paddle"

            RepeatTry {
                width: parent.width
                audio: intro.audio
                player: player
                text: intro.call
            }
            AppText {
                width: parent.width
                kind: TextKind.Caption
                text: "Repita no paddle quantas vezes quiser; ao terminar, o app toca de novo."
            }
            KeyingTape {
                width: parent.width
                height: 150
                timeline: intro.keyingTimeline
                keyerWpm: intro.keyerWpm
                label: "Fita · clique numa letra para ouvir"
            }
        }

        AppText {
            width: parent.width
            textFormat: Text.StyledText
            color: Theme.textMuted
            text: "Dica: não conte pontos e traços. Ouça cada letra como um som inteiro — "
                  + "<font color=\"" + Theme.amber + "\">P</font> é “di-dah-dah-dit”. "
                  + "Repita em voz baixa junto com o tom."
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Audio
import Ritmora.Personal

// The speed ladder: the call again and again from the start speed to the end speed, a few
// times at each, with real spacing. Nothing is recorded. Going away stops it at once.
Item {
    id: ladder

    required property AudioEngine audio
    property real toneHz: 600
    property string call: ""
    // Whether the phase's screen is on view: hidden, it is silent and starts nothing.
    property bool active: true

    signal next()

    readonly property alias viewModel: vm

    implicitHeight: panel.implicitHeight

    SpeedLadderViewModel {
        id: vm
        audio: ladder.audio
        call: ladder.call
        toneHz: ladder.toneHz
        active: ladder.active
    }

    Panel {
        id: panel
        width: parent.width
        title: "Escada de velocidade"

        Row {
            width: parent.width
            spacing: 40

            Column {
                id: settings
                width: Math.min(380, parent.width * 0.45)
                spacing: 18

                Slider {
                    objectName: "startSlider"
                    width: parent.width
                    label: "Começar em"
                    unit: "PPM"
                    from: 5
                    to: 30
                    value: vm.startWpm
                    enabled: !vm.running
                    onMoved: (value) => vm.startWpm = value
                }
                Slider {
                    objectName: "endSlider"
                    width: parent.width
                    label: "Terminar em"
                    unit: "PPM"
                    from: 5
                    to: 40
                    value: vm.endWpm
                    enabled: !vm.running
                    onMoved: (value) => vm.endWpm = value
                }
                Slider {
                    objectName: "repetitionsSlider"
                    width: parent.width
                    label: "Repetições por velocidade"
                    from: 1
                    to: 10
                    value: vm.repetitions
                    enabled: !vm.running
                    onMoved: (value) => vm.repetitions = value
                }
                AppText {
                    width: parent.width
                    kind: TextKind.Caption
                    text: vm.hint
                }
            }

            Column {
                width: parent.width - settings.width - parent.spacing
                spacing: 16

                LadderGauge {
                    anchors.horizontalCenter: parent.horizontalCenter
                    fill: vm.gaugeFill
                    wpm: vm.gaugeWpm
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: TextKind.Mono
                    text: ladder.call
                    font.pixelSize: 30
                    font.weight: Font.DemiBold
                    font.letterSpacing: 3
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Accessible.role: Accessible.StaticText
                    Accessible.name: vm.running ? "Repetição " + vm.repetition + " de " + vm.repetitions
                                                : "Repetições: " + vm.repetitions
                    Repeater {
                        model: vm.repetitions
                        delegate: Rectangle {
                            required property int index
                            width: 12
                            height: 12
                            radius: 6
                            color: index < vm.repetition ? Theme.amber : Theme.track
                            Accessible.ignored: true
                        }
                    }
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40
                    height: 20
                    ListeningBars {
                        anchors.centerIn: parent
                        on: ladder.audio ? ladder.audio.toneLamp : false
                    }
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 12

            AppButton {
                objectName: "climbButton"
                visible: !vm.running
                text: "Subir a escada"
                iconName: "play"
                keyHint: "Enter"
                enterPriority: 1
                enabled: ladder.call.length > 0
                onClicked: vm.start()
            }
            AppButton {
                objectName: "stopLadderButton"
                visible: vm.running
                text: "Parar"
                look: ButtonLook.Secondary
                iconName: "stop"
                onClicked: vm.stop()
            }
            AppButton {
                objectName: "testButton"
                text: "Testar reconhecimento"
                look: ButtonLook.Secondary
                iconName: "arrowRight"
                iconAfter: true
                enterPriority: vm.running ? 0 : 1
                onClicked: ladder.next()
            }
        }
    }
}

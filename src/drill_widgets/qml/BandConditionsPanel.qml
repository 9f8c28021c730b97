import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Audio
import Ritmora.State
import Ritmora.DrillWidgets

// "Condições de banda" beside a copying screen: one switch that turns them on, then the
// signal-to-noise ratio, the fading (QSB), a second station (QRM), a slight chirp and a
// sample to hear them with. Every change is stored at once and the screen's next text
// (the one playing, too) sounds through it.
Panel {
    id: panel

    required property LearnerStateBridge learner
    required property AudioEngine audio
    // False while the screen plays its own text: the sample would cut it short.
    property bool samplesAllowed: true

    readonly property alias viewModel: vm

    spacing: 20
    Accessible.name: "Condições de banda"
    Accessible.description: vm.summary

    BandConditionsViewModel {
        id: vm
        learner: panel.learner
    }

    TextPlayer {
        id: sample
        engine: panel.audio
        throughBand: true
    }

    onVisibleChanged: if (!visible && sample.playing) sample.stop()

    Item {
        width: parent.width
        height: Math.max(disclosure.implicitHeight, mainSwitch.implicitHeight)

        // The heading opens and closes the rest of the panel.
        Pressable {
            id: disclosure
            objectName: "bandDisclosure"
            anchors.left: parent.left
            anchors.right: mainSwitch.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: Math.max(contentItem.implicitHeight, 32)
            text: "Condições de banda"
            Accessible.name: vm.expanded ? "Condições de banda: fechar" : "Condições de banda: abrir"
            Accessible.description: vm.summary
            onClicked: vm.expanded = !vm.expanded

            background: FocusRing {
                shown: disclosure.visualFocus
                innerRadius: Theme.radiusSmall
                gap: 2
            }
            contentItem: Row {
                spacing: 8

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron"
                    size: 16
                    color: disclosure.hovered ? Theme.text : Theme.textMuted
                    rotation: vm.expanded ? 90 : 0
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: disclosure.width - 24
                    text: "Condições de banda"
                    kind: TextKind.Heading
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
            }
        }
        Switch {
            id: mainSwitch
            objectName: "bandSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: "Condições de banda"
            on: vm.on
            Accessible.description: vm.summary
            onActivated: (on) => vm.on = on
        }
    }

    AppText {
        objectName: "bandSummary"
        visible: vm.expanded
        width: parent.width
        text: vm.on ? vm.summary
                    : "Ligue para copiar como no ar: com ruído, desvanecimento (QSB), outra "
                      + "estação (QRM) e chirp."
        kind: TextKind.Caption
        color: vm.on ? Theme.textMuted : Theme.textFaint
        wrapMode: Text.WordWrap
    }

    // Two columns on a wide panel: the three sliders, then the switches and the sample.
    Grid {
        id: controls
        objectName: "bandControls"
        readonly property bool wide: width >= 560
        readonly property real columnWidth: wide ? (width - columnSpacing) / 2 : width
        width: parent.width
        columns: wide ? 2 : 1
        columnSpacing: 40
        rowSpacing: 22
        visible: vm.on && vm.expanded

        Column {
            width: controls.columnWidth
            spacing: 22

            Slider {
                objectName: "snrSlider"
                width: parent.width
                label: "Sinal/ruído"
                from: vm.snrRange.from
                to: vm.snrRange.to
                stepSize: vm.snrRange.step
                unit: "dB"
                format: (value) => vm.snrText(value)
                hint: vm.snrHint
                value: vm.snrDb
                onMoved: (value) => vm.snrDb = value
            }

            Slider {
                objectName: "qsbSlider"
                width: parent.width
                label: "Desvanecimento (QSB)"
                from: vm.qsbRange.from
                to: vm.qsbRange.to
                stepSize: vm.qsbRange.step
                unit: "%"
                hint: vm.qsbPercent === 0 ? "Desligado: o sinal não desvanece."
                                          : "Quanto o sinal afunda no fundo de cada ciclo."
                value: vm.qsbPercent
                onMoved: (value) => vm.qsbPercent = value
            }

            Slider {
                objectName: "qsbPeriodSlider"
                width: parent.width
                label: "Período do QSB"
                enabled: vm.qsbPercent > 0
                opacity: enabled ? 1 : 0.5
                from: vm.periodRange.from
                to: vm.periodRange.to
                stepSize: vm.periodRange.step
                unit: "s"
                hint: "O tempo de um ciclo de desvanecimento."
                value: vm.qsbPeriod
                onMoved: (value) => vm.qsbPeriod = value
            }
        }

        Column {
            width: controls.columnWidth
            spacing: 22

            SettingRow {
                title: "Outra estação (QRM)"
                hint: "Mais fraca, 350 Hz acima, chamando CQ."
                Switch {
                    objectName: "qrmSwitch"
                    label: "Outra estação (QRM)"
                    on: vm.qrm
                    Accessible.description: "Mais fraca, 350 Hz acima, chamando CQ."
                    onActivated: (on) => vm.qrm = on
                }
            }

            SettingRow {
                title: "Chirp leve"
                hint: "O tom escorrega um pouco no início de cada sinal."
                Switch {
                    objectName: "chirpSwitch"
                    label: "Chirp leve"
                    on: vm.chirp
                    Accessible.description: "O tom escorrega um pouco no início de cada sinal."
                    onActivated: (on) => vm.chirp = on
                }
            }

            Row {
                spacing: 14

                AppButton {
                    objectName: "bandSampleButton"
                    look: ButtonLook.Secondary
                    iconName: "sound"
                    text: sample.playing ? "Parar exemplo" : "Ouvir exemplo"
                    enabled: panel.samplesAllowed || sample.playing
                    Accessible.description: "Toca um CQ através destas condições"
                    onClicked: sample.playing ? sample.stop() : sample.play(vm.sampleText)
                }
                ListeningBars {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: sample.playing
                    on: sample.playing
                }
            }
        }
    }
}

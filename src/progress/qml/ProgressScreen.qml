pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Progress

// The progress report ("progresso"): the practice time, sessions, Koch lesson and recent
// accuracy; a ring per stage of the trail and the trend of the latest sessions; the mastery
// of every character; the history. "Zerar" erases the progress (not the settings) after a
// confirmation. It only reads the records, and redraws when they change. The frame sets the
// width and scrolls the whole height.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true

    readonly property alias viewModel: vm

    implicitHeight: content.y + content.height + Theme.pageMargin

    ProgressViewModel {
        id: vm
        learner: screen.learner
    }

    // Away from the screen, a pending confirmation is forgotten.
    onVisibleChanged: if (!visible) vm.cancelReset()

    Announcer {
        id: announcer
    }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(Theme.contentMaxWidth, screen.width - 2 * Theme.pageMargin))
        spacing: Theme.sectionSpacing

        ScreenHeader {
            width: parent.width
            eyebrow: "Progresso"
            title: "Sua evolução"
            lead: "Precisão recente por caractere, ouvindo e transmitindo, e o histórico das sessões."

            AppButton {
                id: resetButton
                objectName: "resetButton"
                visible: !vm.confirmingReset
                look: ButtonLook.Secondary
                iconName: "refresh"
                text: "Zerar"
                onClicked: {
                    vm.askReset()
                    confirmButton.forceActiveFocus()
                }
            }
            AppText {
                visible: vm.confirmingReset
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: "Apagar todo o progresso?"
                kind: TextKind.Label
            }
            AppButton {
                id: confirmButton
                objectName: "confirmResetButton"
                visible: vm.confirmingReset
                look: ButtonLook.Danger
                text: "Sim, apagar"
                onClicked: {
                    vm.confirmReset()
                    resetButton.forceActiveFocus()
                    announcer.say("Progresso apagado.")
                }
            }
            AppButton {
                objectName: "cancelResetButton"
                visible: vm.confirmingReset
                look: ButtonLook.Ghost
                text: "Cancelar"
                onClicked: {
                    vm.cancelReset()
                    resetButton.forceActiveFocus()
                }
            }
        }

        Grid {
            id: tiles
            readonly property int perRow: width >= 760 ? 4 : 2
            width: parent.width
            columns: perRow
            spacing: 16
            readonly property real tileWidth: (width - (perRow - 1) * spacing) / perRow

            StatTile {
                objectName: "timeTile"
                width: tiles.tileWidth
                label: "Tempo de prática"
                value: vm.practiceTime
                accent: true
            }
            StatTile {
                objectName: "sessionsTile"
                width: tiles.tileWidth
                label: "Sessões"
                value: String(vm.sessionCount)
            }
            StatTile {
                objectName: "kochTile"
                width: tiles.tileWidth
                label: "Lição Koch"
                value: String(vm.kochLesson)
                unit: "/ " + vm.maxKochLesson
            }
            StatTile {
                objectName: "accuracyTile"
                width: tiles.tileWidth
                label: "Precisão recente"
                value: vm.recentAccuracy
                unit: vm.hasRecentAccuracy ? "%" : ""
            }
        }

        Item {
            id: pair
            readonly property bool wide: width >= 860
            readonly property real gap: 24
            width: parent.width
            height: wide ? Math.max(trailPanel.height, trendPanel.height)
                         : trendPanel.y + trendPanel.height

            Panel {
                id: trailPanel
                title: "Trilha"
                width: pair.wide ? (pair.width - pair.gap) * 0.6 : pair.width

                Flow {
                    width: parent.width
                    spacing: 18

                    Repeater {
                        model: vm.rings
                        delegate: Column {
                            id: ringCell
                            required property progressRing modelData
                            width: 96
                            spacing: 8
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.title + ": " + modelData.percent + "%"

                            ProgressRing {
                                anchors.horizontalCenter: parent.horizontalCenter
                                size: 78
                                stroke: 7
                                hue: ringCell.modelData.hue
                                value: ringCell.modelData.value
                                label: ringCell.modelData.title
                                valueText: ringCell.modelData.percent + "%"
                                Accessible.ignored: true

                                AppText {
                                    anchors.centerIn: parent
                                    text: ringCell.modelData.percent + "%"
                                    kind: TextKind.Mono
                                    font.pixelSize: 15
                                    font.weight: Font.DemiBold
                                    Accessible.ignored: true
                                }
                            }
                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: ringCell.modelData.title
                                kind: TextKind.Caption
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }

            Panel {
                id: trendPanel
                title: "Últimas sessões"
                x: pair.wide ? trailPanel.width + pair.gap : 0
                y: pair.wide ? 0 : trailPanel.height + pair.gap
                width: pair.wide ? pair.width - trailPanel.width - pair.gap : pair.width

                TrendLine {
                    objectName: "trendLine"
                    visible: vm.trend.length >= 2
                    width: Math.min(300, parent.width)
                    height: 74
                    points: vm.trend
                    spoken: vm.trendSpoken
                }
                AppText {
                    objectName: "trendHint"
                    visible: vm.trend.length < 2
                    width: parent.width
                    text: "Faça algumas sessões para ver o gráfico."
                    kind: TextKind.Caption
                    wrapMode: Text.WordWrap
                }
            }
        }

        Panel {
            id: masteryPanel
            objectName: "masteryPanel"
            width: parent.width
            title: "Domínio por caractere"

            AppText {
                width: parent.width
                text: vm.masterySpoken
                kind: TextKind.Caption
                wrapMode: Text.WordWrap
            }

            Flow {
                width: parent.width
                spacing: 10

                Repeater {
                    model: vm.mastery
                    delegate: MasteryTile {
                        required property masteryTile modelData
                        character: modelData.character
                        coloured: modelData.coloured
                        hue: modelData.hue
                        rx: modelData.rx
                        tx: modelData.tx
                        spoken: modelData.spoken
                    }
                }
            }
        }

        Panel {
            objectName: "historyPanel"
            visible: vm.sessionCount > 0
            width: parent.width
            title: "Histórico"

            HistoryTable {
                width: parent.width
                viewModel: vm
            }
        }
    }
}

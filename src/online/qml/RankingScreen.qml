pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Online

// The ranking: the learner's figures, the podium, every operator's row and how points are
// earned. Opening it (or "Atualizar") uploads the learner's summary and downloads the list.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true
    required property OnlineServices online

    implicitHeight: content.implicitHeight + 2 * Theme.pageMargin

    RankingViewModel {
        id: vm
        learner: screen.learner
        online: screen.online
    }

    onVisibleChanged: if (visible) vm.refresh()
    Component.onCompleted: if (visible) vm.refresh()

    Announcer { id: announcer }
    Connections {
        target: vm
        function onStateChanged() {
            if (!vm.loading && vm.failed && vm.rows.length === 0)
                announcer.say("Sem conexão com o servidor. Tente de novo em instantes.")
        }
    }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(screen.width - 2 * Theme.pageMargin, Theme.contentMaxWidth))
        spacing: 28

        ScreenHeader {
            width: parent.width
            eyebrow: "Ranking"
            title: "Classificação dos operadores"
            lead: "Pontos pelo que cada aluno já aprendeu na trilha, pelas sessões de prática e pela prova final. Atualiza sozinho enquanto você estuda."
            AppButton {
                text: vm.loading ? "Atualizando…" : "Atualizar"
                look: "secondary"
                iconName: "refresh"
                enabled: !vm.loading
                onClicked: vm.refresh()
            }
        }

        Panel {
            width: parent.width
            visible: !vm.sharing
            AppText { text: "Você está fora do ranking: sua pontuação não é enviada." }
            AppButton {
                text: "Entrar no ranking"
                enterPriority: 1
                onClicked: vm.joinRanking()
            }
        }

        Row {
            width: parent.width
            spacing: 16
            readonly property real tileWidth: (width - 3 * spacing) / 4
            StatTile {
                width: parent.tileWidth
                label: "Sua posição"
                value: vm.position
                unit: vm.positionUnit
                accent: true
            }
            StatTile { width: parent.tileWidth; label: "Seus pontos"; value: vm.points }
            StatTile { width: parent.tileWidth; label: "Etapas concluídas"; value: vm.stagesDone }
            StatTile {
                width: parent.tileWidth
                label: "Precisão"
                value: vm.accuracy
                unit: vm.accuracy === "—" ? "" : "%"
            }
        }

        // The podium: second, first, third.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            visible: vm.podium.length > 0
            Repeater {
                model: vm.podium
                delegate: Rectangle {
                    id: step
                    required property var modelData
                    readonly property color medal: modelData.style === "gold" ? "#ffd166"
                                                 : modelData.style === "silver" ? "#cbd5e1" : "#d4915a"
                    width: 220
                    height: modelData.style === "gold" ? 170 : 140
                    anchors.bottom: parent?.bottom
                    radius: 14
                    color: modelData.me ? Qt.rgba(1, 0.71, 0.28, 0.14) : Theme.surfaceRaised
                    border.color: modelData.me ? Theme.amber : Theme.border
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.pos + "º lugar: " + modelData.name + ", "
                                     + modelData.score + " pontos"
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 34; height: 34; radius: 17
                            color: step.medal
                            Accessible.ignored: true
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            kind: step.modelData.isCall ? "mono" : "heading"
                            text: step.modelData.name
                            Accessible.ignored: true
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: step.modelData.score
                            Accessible.ignored: true
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            kind: "caption"
                            text: step.modelData.pos + "º"
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        Panel {
            width: parent.width
            title: "Todos os alunos"
            AppText { kind: "caption"; text: vm.subtitle }
            AppText {
                visible: vm.rows.length === 0
                text: vm.failed ? "Sem conexão com o servidor. Tente de novo em instantes."
                      : vm.loading ? "Carregando…"
                      : "Ninguém pontuou ainda. Comece a trilha e seja o primeiro."
            }
            Column {
                id: table
                width: parent.width
                visible: vm.rows.length > 0
                readonly property var columns: [0.08, 0.36, 0.12, 0.14, 0.16, 0.14]
                Row {
                    width: table.width
                    Repeater {
                        model: ["#", "Indicativo", "Etapas", "Precisão", "Prática", "Pontos"]
                        delegate: AppText {
                            required property string modelData
                            required property int index
                            width: table.width * table.columns[index]
                            kind: "caption"
                            text: modelData
                        }
                    }
                }
                Repeater {
                    model: vm.rows
                    delegate: Rectangle {
                        id: line
                        required property var modelData
                        width: table.width
                        height: 40
                        radius: 8
                        color: modelData.me ? Qt.rgba(1, 0.71, 0.28, 0.12) : "transparent"
                        Accessible.role: Accessible.Row
                        Accessible.name: modelData.pos + "º, " + modelData.name
                                         + (modelData.me ? ", você" : "") + ", "
                                         + modelData.stages + (modelData.stages === 1 ? " etapa" : " etapas")
                                         + ", precisão "
                                         + modelData.accuracy + ", prática " + modelData.practice
                                         + ", " + modelData.score + " pontos"
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            Repeater {
                                model: [line.modelData.pos + "",
                                        line.modelData.name + (line.modelData.me ? "  · você" : ""),
                                        line.modelData.stages + "", line.modelData.accuracy,
                                        line.modelData.practice, line.modelData.score]
                                delegate: AppText {
                                    required property string modelData
                                    required property int index
                                    width: table.width * table.columns[index]
                                    kind: index === 1 && line.modelData.isCall ? "mono" : "body"
                                    color: index === 0 && line.modelData.pos <= 3 ? Theme.amber
                                                                                  : Theme.text
                                    text: modelData
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
            }
        }

        Panel {
            width: parent.width
            title: "Como ganhar pontos"
            Repeater {
                model: vm.rules
                delegate: AppText {
                    required property var modelData
                    textFormat: Text.StyledText
                    text: "<b>" + modelData.figure + "</b>" + modelData.text
                }
            }
            Row {
                spacing: 28
                Repeater {
                    model: vm.breakdown
                    delegate: StatTile {
                        required property var modelData
                        width: 150
                        label: modelData.label
                        value: modelData.value
                    }
                }
            }
            AppText {
                kind: "caption"
                text: "Aparece o seu indicativo, ou só o primeiro nome se não tiver um. Para sair do ranking, desligue em Ajustes."
            }
        }
    }
}

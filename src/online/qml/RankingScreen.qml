pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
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

    // Shown, it follows the records and refreshes the list; hidden, it follows nothing.
    RankingViewModel {
        id: vm
        learner: screen.learner
        online: screen.online
        active: screen.shown
    }

    Announcer { id: announcer }
    Connections {
        target: vm
        function onStateChanged() {
            if (!vm.loading && vm.failed && vm.table.count === 0)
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
                look: ButtonLook.Secondary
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
                    required property podiumStep modelData
                    width: 220
                    height: modelData.medal === Medal.Gold ? 170 : 140
                    anchors.bottom: parent?.bottom
                    radius: 14
                    color: modelData.me ? Theme.alpha(Theme.amber, 0.14) : Theme.surfaceRaised
                    border.color: modelData.me ? Theme.amber : Theme.border
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.pos + "º lugar: " + modelData.name + ", "
                                     + modelData.score + " pontos"
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        MedalBadge {
                            anchors.horizontalCenter: parent.horizontalCenter
                            size: step.modelData.medal === Medal.Gold ? 44 : 38
                            medal: step.modelData.medal
                            pos: step.modelData.pos
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            kind: step.modelData.isCall ? TextKind.Mono : TextKind.Heading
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
                            kind: TextKind.Caption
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
            AppText { kind: TextKind.Caption; text: vm.subtitle }
            AppText {
                visible: vm.table.count === 0
                text: vm.failed ? "Sem conexão com o servidor. Tente de novo em instantes."
                      : vm.loading ? "Carregando…"
                      : "Ninguém pontuou ainda. Comece a trilha e seja o primeiro."
            }
            Column {
                id: table
                width: parent.width
                visible: vm.table.count > 0
                readonly property var columns: [0.08, 0.36, 0.12, 0.14, 0.16, 0.14]
                readonly property int rowHeight: 40
                // The table scrolls on its own past this many rows, so however long the list,
                // only the rows in view have delegates.
                readonly property int rowsInView: 12
                Row {
                    width: table.width
                    Repeater {
                        model: ["#", "Indicativo", "Etapas", "Precisão", "Prática", "Pontos"]
                        delegate: AppText {
                            required property string modelData
                            required property int index
                            width: table.width * table.columns[index]
                            kind: TextKind.Caption
                            text: modelData
                        }
                    }
                }
                ListView {
                    id: list
                    objectName: "rankingTable"
                    width: table.width
                    height: Math.min(count, table.rowsInView) * table.rowHeight
                    clip: true
                    reuseItems: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: vm.table
                    Accessible.role: Accessible.Table
                    Accessible.name: "Todos os alunos"
                    Basic.ScrollBar.vertical: Basic.ScrollBar {
                        policy: list.count > table.rowsInView ? Basic.ScrollBar.AsNeeded
                                                              : Basic.ScrollBar.AlwaysOff
                    }
                    delegate: Rectangle {
                        id: line
                        required property int pos
                        required property string name
                        required property bool isCall
                        required property bool me
                        required property int medal
                        required property int stages
                        required property string accuracy
                        required property string practice
                        required property string score
                        width: ListView.view.width
                        height: table.rowHeight
                        radius: 8
                        color: me ? Theme.alpha(Theme.amber, 0.12) : "transparent"
                        Accessible.role: Accessible.Row
                        Accessible.name: pos + "º, " + name + (me ? ", você" : "") + ", "
                                         + stages + (stages === 1 ? " etapa" : " etapas")
                                         + ", precisão " + accuracy + ", prática " + practice
                                         + ", " + score + " pontos"
                        Item {
                            width: table.width * table.columns[0]
                            height: parent.height
                            MedalBadge {
                                anchors.verticalCenter: parent.verticalCenter
                                medal: line.medal
                                pos: line.pos
                            }
                        }
                        Row {
                            x: table.width * table.columns[0]
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                width: table.width * table.columns[1]
                                elide: Text.ElideRight
                                kind: line.isCall ? TextKind.Mono : TextKind.Body
                                text: line.name + (line.me ? "  · você" : "")
                                Accessible.ignored: true
                            }
                            AppText {
                                width: table.width * table.columns[2]
                                text: String(line.stages)
                                Accessible.ignored: true
                            }
                            AppText {
                                width: table.width * table.columns[3]
                                text: line.accuracy
                                Accessible.ignored: true
                            }
                            AppText {
                                width: table.width * table.columns[4]
                                text: line.practice
                                Accessible.ignored: true
                            }
                            AppText {
                                width: table.width * table.columns[5]
                                text: line.score
                                Accessible.ignored: true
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
                    required property scoreRule modelData
                    textFormat: Text.StyledText
                    text: "<b>" + modelData.figure + "</b>" + modelData.text
                }
            }
            Row {
                spacing: 28
                Repeater {
                    model: vm.breakdown
                    delegate: StatTile {
                        required property scorePart modelData
                        width: 150
                        label: modelData.label
                        value: modelData.value
                    }
                }
            }
            AppText {
                kind: TextKind.Caption
                text: "Aparece o seu indicativo, ou só o primeiro nome se não tiver um. Para sair do ranking, desligue em Ajustes."
            }
        }
    }
}

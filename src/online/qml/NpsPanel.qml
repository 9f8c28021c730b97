pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Online

// The satisfaction question's results: this month's score on the gauge, the mean and the
// number of answers, how the answers split, the last months and the latest answers.
Panel {
    id: panel

    required property AdminViewModel vm
    readonly property npsSummary nps: vm.nps

    function categoryColor(style: int): color {
        return style === NpsCategoryKind.Promoter ? Theme.success
             : style === NpsCategoryKind.Passive ? Theme.amber : Theme.danger
    }

    padding: 22
    spacing: 18

    Item {
        width: parent.width
        height: heading.implicitHeight
        Accessible.ignored: true
        AppText { id: heading; kind: TextKind.Heading; font.pixelSize: 16; text: "NPS do mês"; Accessible.ignored: true }
        AppText {
            anchors.right: parent.right
            anchors.baseline: heading.baseline
            kind: TextKind.Caption
            text: panel.nps.monthLabel
            Accessible.ignored: true
        }
    }

    NpsGauge {
        anchors.horizontalCenter: parent.horizontalCenter
        nps: panel.nps.hasNps ? panel.nps.nps : undefined
    }

    Row {
        width: parent.width
        spacing: 12
        StatTile {
            width: (parent.width - parent.spacing) / 2
            label: "Nota média"
            value: panel.nps.average
        }
        StatTile {
            width: (parent.width - parent.spacing) / 2
            label: "Respostas"
            value: panel.nps.responses
        }
    }

    // How this month's answers split: promoters, passives, detractors.
    Row {
        id: split
        visible: panel.nps.hasMonth
        width: parent.width
        height: 10
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: "Distribuição das respostas do mês"
        Repeater {
            id: splitParts
            model: panel.nps.split
            delegate: Rectangle {
                required property npsPart modelData
                width: Math.max(4, (split.width - split.spacing * (splitParts.count - 1)) * modelData.share)
                height: split.height
                radius: 3
                color: panel.categoryColor(modelData.style)
                Accessible.ignored: true
            }
        }
    }
    Flow {
        visible: panel.nps.hasMonth
        width: parent.width
        spacing: 12
        Repeater {
            model: panel.nps.parts
            delegate: Row {
                id: legend
                required property npsPart modelData
                spacing: 4
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 2
                    color: panel.categoryColor(legend.modelData.style)
                    Accessible.ignored: true
                }
                AppText {
                    kind: TextKind.Caption
                    font.pixelSize: 12
                    text: legend.modelData.legend + legend.modelData.count
                }
            }
        }
    }

    // The last months, oldest first.
    Row {
        visible: panel.nps.history.length > 0
        width: parent.width
        spacing: 6
        Repeater {
            model: panel.nps.history
            delegate: Rectangle {
                id: cell
                required property npsMonth modelData
                width: (parent.width - 5 * 6) / 6
                height: 52
                radius: Theme.radiusSmall
                color: Theme.surfaceRaised
                border.color: Theme.border
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.tip
                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        kind: TextKind.Mono
                        font.pixelSize: 14
                        text: cell.modelData.value
                        Accessible.ignored: true
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        kind: TextKind.Caption
                        font.pixelSize: 11
                        text: cell.modelData.label
                        Accessible.ignored: true
                    }
                }
                MouseArea {
                    id: cellHover
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
                HoverTip {
                    shown: cellHover.containsMouse
                    text: cell.modelData.tip
                }
            }
        }
    }

    AppText { kind: TextKind.Label; text: "Últimas respostas" }
    AppText {
        visible: panel.nps.latest.length === 0
        width: parent.width
        kind: TextKind.Caption
        text: "Nenhuma resposta ainda. O app pergunta uma vez por mês, em um dia sorteado."
    }
    Repeater {
        model: panel.nps.latest
        delegate: Item {
            id: answer
            required property npsAnswer modelData
            readonly property string when: panel.vm.relativeTime(modelData.createdAt, panel.vm.now) + modelData.version
            width: parent.width
            height: Math.max(badge.height, texts.implicitHeight)
            Accessible.role: Accessible.StaticText
            Accessible.name: "Nota " + modelData.score + ", " + modelData.who + ", " + when
                             + (modelData.comment.length > 0 ? ": " + modelData.comment : "")
            Rectangle {
                id: badge
                width: 34
                height: 34
                radius: 8
                color: Theme.alpha(Theme.black, 0)
                border.color: panel.categoryColor(answer.modelData.category)
                Accessible.ignored: true
                AppText {
                    anchors.centerIn: parent
                    kind: TextKind.Mono
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: panel.categoryColor(answer.modelData.category)
                    text: String(answer.modelData.score)
                    Accessible.ignored: true
                }
            }
            Column {
                id: texts
                anchors.left: badge.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                spacing: 2
                AppText {
                    width: parent.width
                    kind: TextKind.Mono
                    font.pixelSize: 13
                    text: answer.modelData.who
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                AppText {
                    width: parent.width
                    kind: TextKind.Caption
                    font.pixelSize: 12
                    text: answer.when
                    Accessible.ignored: true
                }
                AppText {
                    visible: answer.modelData.comment.length > 0
                    width: parent.width
                    font.pixelSize: 13
                    text: answer.modelData.comment
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
        }
    }
}

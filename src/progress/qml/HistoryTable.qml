pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Progress

// The recent sessions, newest first: when, kind, what, accuracy in a badge coloured by how
// good it was, speed and duration; the keying rhythm's score beside the detail where the
// session measured it. Each row is read as one line.
Column {
    id: table

    required property ProgressViewModel viewModel

    // Column widths as shares of the table's width.
    readonly property list<real> shares: [0.19, 0.15, 0.3, 0.12, 0.12, 0.12]

    spacing: 0
    // Read as a group of lines: Qt 6.4 gives a screen reader nothing inside a table role
    // without a table model behind it.
    Accessible.role: Accessible.Grouping
    Accessible.name: "Sessões recentes"

    component Cell: AppText {
        required property int column
        width: table.width * table.shares[column]
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Row {
        id: head
        width: table.width
        height: 34
        Repeater {
            model: ["Quando", "Tipo", "Detalhe", "Precisão", "Velocidade", "Duração"]
            delegate: Cell {
                required property string modelData
                required property int index
                column: index
                text: modelData
                kind: TextKind.Eyebrow
                font.pixelSize: 11
                color: Theme.textMuted
            }
        }
    }

    Repeater {
        model: table.viewModel.history
        delegate: Rectangle {
            id: row
            required property historyRow modelData
            required property int index
            width: table.width
            height: 44
            color: index % 2 === 0 ? Theme.alpha(Theme.white, 0.02) : "transparent"
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.when + ", " + modelData.kind + ", " + modelData.detail
                             + ", precisão " + modelData.accuracy + ", velocidade "
                             + modelData.speed + ", duração " + modelData.duration
                             + (modelData.rhythm.length > 0 ? ", " + modelData.rhythm.toLowerCase() : "")

            Rectangle {
                anchors.top: parent.top
                width: parent.width
                height: 1
                color: Theme.border
            }

            Row {
                height: parent.height
                Cell { column: 0; text: row.modelData.when; kind: TextKind.Mono; font.pixelSize: 13 }
                Cell { column: 1; text: row.modelData.kind; kind: TextKind.Label; font.weight: Font.Normal }
                Item {
                    width: table.width * table.shares[2]
                    height: parent.height
                    AppText {
                        id: detailText
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - (rhythmText.visible
                                                                       ? rhythmText.width + 10 : 0))
                        text: row.modelData.detail
                        kind: TextKind.Label
                        font.weight: Font.Normal
                        color: Theme.textMuted
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    AppText {
                        id: rhythmText
                        objectName: "historyRhythm"
                        visible: text.length > 0
                        x: detailText.width + 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.rhythm
                        kind: TextKind.Mono
                        font.pixelSize: 12
                        color: Theme.dit
                        Accessible.ignored: true
                    }
                }
                Item {
                    width: table.width * table.shares[3]
                    height: badge.height
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle {
                        id: badge
                        readonly property color tone: row.modelData.grade === AccuracyGrade.Good ? Theme.success
                                                    : row.modelData.grade === AccuracyGrade.Bad ? Theme.danger
                                                    : Theme.amber
                        width: badgeText.implicitWidth + 18
                        height: 24
                        radius: 12
                        color: Theme.alpha(tone, 0.14)
                        border.color: Theme.alpha(tone, 0.4)
                        AppText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: row.modelData.accuracy
                            kind: TextKind.Mono
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: badge.tone
                            Accessible.ignored: true
                        }
                    }
                }
                Cell { column: 4; text: row.modelData.speed; kind: TextKind.Mono; font.pixelSize: 13 }
                Cell { column: 5; text: row.modelData.duration; kind: TextKind.Mono; font.pixelSize: 13 }
            }
        }
    }
}

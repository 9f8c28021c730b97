pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Qso

// The contacts of the session, newest last, each marked right or wrong as copied.
Panel {
    id: table

    required property QsoViewModel viewModel

    objectName: "logTable"
    title: "Contatos"
    spacing: 8

    AppText {
        visible: table.viewModel.log.length === 0
        text: "Nenhum contato ainda."
        color: Theme.textMuted
    }

    Repeater {
        model: table.viewModel.log
        delegate: Item {
            id: row
            required property logRow modelData
            width: table.width - 2 * table.padding
            height: 32
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.spoken

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 18
                AppText {
                    width: 110
                    text: row.modelData.call
                    kind: TextKind.Mono
                    Accessible.ignored: true
                }
                AppText {
                    width: 90
                    text: row.modelData.time
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
                AppText {
                    width: 110
                    text: (row.modelData.rstSent || "—") + " / " + (row.modelData.rstReceived || "—")
                    kind: TextKind.Mono
                    Accessible.ignored: true
                }
                AppText {
                    width: Math.max(0, row.width - 110 - 90 - 110 - 60 - 4 * 18)
                    text: row.modelData.details
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                AppText {
                    width: 60
                    text: row.modelData.copiedRight ? "certo" : "erro"
                    color: row.modelData.copiedRight ? Theme.success : Theme.danger
                    Accessible.ignored: true
                }
            }
        }
    }
}

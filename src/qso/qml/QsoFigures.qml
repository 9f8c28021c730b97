pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Controls
import Ritmora.Qso

// The session's figures: contacts, copy and sending accuracy, time per contact, and in a
// contest the rate and the errors.
Flow {
    id: figures

    required property QsoViewModel viewModel
    readonly property bool contest: viewModel.mode === "concurso"
    readonly property int count: contest ? 6 : 4
    readonly property real tileWidth: Math.floor((width - (count - 1) * spacing) / count)

    objectName: "qsoFigures"
    spacing: 12

    StatTile {
        objectName: "qsoTile"
        width: figures.tileWidth
        label: "QSOs"
        value: String(figures.viewModel.qsoCount)
        accent: true
    }
    StatTile {
        objectName: "copyTile"
        width: figures.tileWidth
        label: "Cópia"
        value: figures.viewModel.copyAccuracy
    }
    StatTile {
        objectName: "sendingTile"
        width: figures.tileWidth
        label: "Envio"
        value: figures.viewModel.sendingAccuracy
    }
    StatTile {
        objectName: "timeTile"
        width: figures.tileWidth
        label: "Tempo por QSO"
        value: figures.viewModel.timePerQso
    }
    StatTile {
        objectName: "rateTile"
        visible: figures.contest
        width: figures.tileWidth
        label: "Taxa"
        value: figures.viewModel.rate
        unit: "QSO/h"
    }
    StatTile {
        objectName: "errorsTile"
        visible: figures.contest
        width: figures.tileWidth
        label: "Erros"
        value: String(figures.viewModel.errors)
    }
}

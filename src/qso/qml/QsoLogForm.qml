pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Controls
import Ritmora.Qso

// The log form: what the learner copied of the station, filled while listening. Tab goes
// through the fields in order; Enter in the last one ends the over, as "Câmbio" does.
Panel {
    id: form

    required property QsoViewModel viewModel

    objectName: "logForm"
    title: "Log"
    spacing: 12

    AppText {
        text: "Indicativo"
        kind: TextKind.Label
        Accessible.ignored: true
    }
    AppTextField {
        objectName: "copyCallField"
        width: parent.width
        label: "Indicativo copiado"
        monospace: true
        text: form.viewModel.copyCall
        onTextEdited: form.viewModel.copyCall = text
    }
    AppText {
        text: "RST recebido"
        kind: TextKind.Label
        Accessible.ignored: true
    }
    AppTextField {
        objectName: "copyReportField"
        width: parent.width
        label: "Relatório recebido"
        monospace: true
        text: form.viewModel.copyReport
        onTextEdited: form.viewModel.copyReport = text
    }
    AppText {
        visible: form.viewModel.mode !== "concurso"
        text: "Nome"
        kind: TextKind.Label
        Accessible.ignored: true
    }
    AppTextField {
        objectName: "copyNameField"
        visible: form.viewModel.mode !== "concurso"
        width: parent.width
        label: "Nome copiado"
        text: form.viewModel.copyName
        onTextEdited: form.viewModel.copyName = text
    }
    AppText {
        visible: form.viewModel.mode !== "concurso"
        text: "QTH"
        kind: TextKind.Label
        Accessible.ignored: true
    }
    AppTextField {
        objectName: "copyCityField"
        visible: form.viewModel.mode !== "concurso"
        width: parent.width
        label: "Cidade copiada"
        text: form.viewModel.copyCity
        onTextEdited: form.viewModel.copyCity = text
    }
    AppText {
        visible: form.viewModel.mode === "concurso"
        text: "Número"
        kind: TextKind.Label
        Accessible.ignored: true
    }
    AppTextField {
        objectName: "copyExchangeField"
        visible: form.viewModel.mode === "concurso"
        width: parent.width
        label: "Número copiado"
        monospace: true
        text: form.viewModel.copyExchange
        onTextEdited: form.viewModel.copyExchange = text
    }

    AppButton {
        objectName: "saveLogButton"
        look: ButtonLook.Secondary
        iconName: "download"
        text: "Salvar log (ADIF)"
        enabled: form.viewModel.qsoCount > 0
        onClicked: form.viewModel.saveLog()
    }
    AppText {
        objectName: "saveResult"
        visible: form.viewModel.saveResult.length > 0
        width: parent.width
        text: form.viewModel.saveResult
        kind: TextKind.Caption
        wrapMode: Text.WordWrap
    }
}

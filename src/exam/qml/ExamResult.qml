pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Exam

// The result: both parts as rings, issuing the certificate when passed, the ways to train
// when not, and what was copied and sent, cell by cell.
Item {
    id: result

    required property ExamViewModel viewModel
    required property LearnerStateBridge learner

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: Theme.sectionSpacing

        ScreenHeader {
            width: parent.width
            eyebrow: result.viewModel.passed ? "Aprovado" : "Ainda não foi desta vez"
            title: result.viewModel.resultTitle
            titleFormat: Text.PlainText
            lead: result.viewModel.resultLead
        }

        Row {
            spacing: 48
            Repeater {
                model: [result.viewModel.txResult, result.viewModel.rxResult]
                delegate: Column {
                    id: ringColumn
                    required property examPart modelData
                    spacing: 12
                    ProgressRing {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 132
                        stroke: 11
                        hue: ringColumn.modelData.passed ? 145 : 0
                        value: ringColumn.modelData.accuracy
                        label: ringColumn.modelData.label
                        valueText: ringColumn.modelData.percent
                        Column {
                            anchors.centerIn: parent
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: ringColumn.modelData.percent
                                kind: TextKind.Heading
                                font.pixelSize: 28
                                Accessible.ignored: true
                            }
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: ringColumn.modelData.label
                                kind: TextKind.Caption
                                color: Theme.textMuted
                                Accessible.ignored: true
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 6
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: ringColumn.modelData.passed ? "check" : "close"
                            size: 16
                            color: ringColumn.modelData.passed ? Theme.success : Theme.danger
                        }
                        AppText {
                            text: ringColumn.modelData.passed ? "aprovado" : "abaixo de 70%"
                            kind: TextKind.Label
                            color: ringColumn.modelData.passed ? Theme.success : Theme.danger
                        }
                    }
                }
            }
        }

        Panel {
            width: parent.width
            visible: result.viewModel.passed
            title: "Seu certificado"

            Row {
                spacing: 16
                AppTextField {
                    id: nameField
                    objectName: "certificateName"
                    width: 420
                    implicitHeight: 44
                    leftPadding: 12
                    rightPadding: 12
                    font.pixelSize: 15
                    label: "Nome no certificado"
                    text: result.learner.settings.name
                    placeholderText: "Seu nome completo para o certificado"
                }
                AppButton {
                    text: "Emitir certificado"
                    enterPriority: 1
                    enabled: nameField.text.trim().length > 0
                    onClicked: result.viewModel.issueCertificate(nameField.text)
                }
            }
        }

        Row {
            visible: !result.viewModel.passed
            spacing: 12
            AppButton {
                text: "Fazer outra prova"
                enterPriority: 1
                onClicked: result.viewModel.again()
            }
            AppButton {
                text: "Treinar cópia"
                look: ButtonLook.Secondary
                onClicked: result.viewModel.navigate("koch")
            }
            AppButton {
                text: "Treinar transmissão"
                look: ButtonLook.Secondary
                onClicked: result.viewModel.navigate("transmissao")
            }
        }

        ExamReview {
            width: parent.width
            title: "Recepção: sua cópia"
            part: result.viewModel.rxResult
            note: "Caracteres a mais, riscados na sua cópia, contam como erro: cada um desconta um acerto."
        }
        ExamReview {
            width: parent.width
            title: "Transmissão: o que você enviou"
            part: result.viewModel.txResult
            note: "Cada letra tem a sua vez na transmissão: o que foi enviado no lugar dela conta como certo ou errado."
        }
    }
}

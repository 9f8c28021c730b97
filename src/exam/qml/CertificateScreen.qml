pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Exam

// The certificate ("certificado"): the stored certificate as a live preview in the chosen
// theme, the name on it, and saving it as a PDF or a PNG into the Downloads folder.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true
    required property CertificateServices certificateServices

    readonly property alias viewModel: vm

    implicitHeight: content.y + content.height + Theme.pageMargin

    CertificateViewModel {
        id: vm
        learner: screen.learner
        services: screen.certificateServices
    }

    Announcer {
        id: announcer
    }

    Connections {
        target: vm
        function onExportFinished() {
            announcer.say(vm.errorNote.length > 0 ? vm.errorNote : vm.savedNote + vm.savedPath)
        }
    }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.min(Theme.contentMaxWidth, screen.width - 2 * Theme.pageMargin)
        spacing: Theme.sectionSpacing

        // Without a certificate: the way to the exam.
        ScreenHeader {
            width: parent.width
            visible: !vm.hasCertificate
            eyebrow: "Certificado"
            title: "Seu certificado aparece aqui"
            lead: "Passe na prova final (70% na transmissão e na recepção) para emitir o certificado de conclusão do curso."
        }
        AppButton {
            visible: !vm.hasCertificate
            text: "Ir para a prova final"
            enterPriority: 1
            onClicked: vm.navigate("prova")
        }

        ScreenHeader {
            width: parent.width
            visible: vm.hasCertificate
            eyebrow: vm.kindLabel
            title: vm.greetingName.length > 0
                   ? "Parabéns, <font color=\"" + Theme.amber + "\">" + vm.greetingName + "</font>"
                   : "Parabéns!"
            lead: "Seu certificado está pronto. Escolha o estilo e salve em PDF para imprimir ou em PNG para compartilhar."

            SegmentedChoice {
                objectName: "themeChoice"
                width: 220
                label: "Estilo do certificado"
                value: vm.theme
                options: [SegmentOptions.of("noite", "Noite"), SegmentOptions.of("papel", "Papel")]
                onActivated: (value) => vm.theme = value
            }
        }

        Rectangle {
            id: stage
            visible: vm.hasCertificate
            width: parent.width
            height: preview.height + 48
            radius: Theme.radiusLarge
            color: vm.theme === "papel" ? Theme.certificatePaper : Theme.certificateNight
            border.color: Theme.border

            CertificatePreview {
                id: preview
                objectName: "certificatePreview"
                anchors.centerIn: parent
                width: Math.min(1123, stage.width - 48)
                height: Math.round(width * 794 / 1123)
                learner: screen.learner
                theme: vm.theme
                Accessible.role: Accessible.Graphic
                Accessible.name: vm.previewLabel
            }
        }

        Panel {
            visible: vm.hasCertificate
            width: parent.width

            Row {
                width: parent.width
                spacing: 16

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Nome no certificado"
                    kind: TextKind.Label
                }
                AppTextField {
                    id: nameField
                    objectName: "certificateNameField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 380
                    implicitHeight: 44
                    leftPadding: 12
                    rightPadding: 12
                    font.pixelSize: 15
                    label: "Nome no certificado"
                    text: vm.name
                    onTextEdited: vm.rename(text)
                }
                AppButton {
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.runningKind === "pdf" ? "Gerando PDF…" : "Salvar PDF"
                    iconName: "download"
                    enterPriority: 1
                    enabled: !vm.busy
                    onClicked: vm.savePdf()
                }
                AppButton {
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.runningKind === "png" ? "Gerando imagem…" : "Salvar PNG"
                    look: ButtonLook.Secondary
                    enabled: !vm.busy
                    onClicked: vm.savePng()
                }
            }

            Row {
                visible: vm.savedNote.length > 0
                spacing: 12
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.savedNote
                    kind: TextKind.Body
                    color: Theme.success
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.savedPath
                    kind: TextKind.Mono
                    color: Theme.text
                }
                AppButton {
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.revealLabel
                    look: ButtonLook.Ghost
                    compact: true
                    onClicked: vm.reveal()
                }
            }

            AppText {
                width: parent.width
                visible: vm.errorNote.length > 0
                text: vm.errorNote
                kind: TextKind.Body
                color: Theme.danger
            }
        }

        AppText {
            width: parent.width
            visible: vm.hasCertificate
            text: vm.footer
            kind: TextKind.Caption
            color: Theme.textFaint
        }
    }
}

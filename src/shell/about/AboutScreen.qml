pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.About

// "Sobre": the program and its maker, the voluntary PIX donation, the update status, the study
// guide and the credits. The frame sets its width; its implicit height is the whole content.
Item {
    id: screen

    required property UpdateNotifier updates
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true

    readonly property alias viewModel: vm
    readonly property alias supportPanel: support
    readonly property alias updatesPanel: updatesPanel

    implicitWidth: Theme.contentMaxWidth + 2 * Theme.pageMargin
    implicitHeight: content.implicitHeight + 2 * Theme.pageMargin

    AboutViewModel {
        id: vm
    }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(screen.width - 2 * Theme.pageMargin, Theme.contentMaxWidth))
        spacing: Theme.sectionSpacing

        // The hero: the brand, the name and version, what the program is, who made it.
        Row {
            width: parent.width
            spacing: 28

            Rectangle {
                id: brandTile
                width: 112
                height: 112
                radius: 30
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.lighter(Theme.amber, 1.08) }
                    GradientStop { position: 1.0; color: Qt.darker(Theme.amber, 1.12) }
                }
                Accessible.role: Accessible.Graphic
                Accessible.name: "Ritmora"

                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    Rectangle { width: 19; height: 19; radius: 9.5; color: Theme.inkOnAmber }
                    Rectangle { width: 47; height: 19; radius: 9.5; color: Theme.inkOnAmber }
                }
            }

            Column {
                width: parent.width - brandTile.width - parent.spacing
                spacing: 12

                AppText {
                    text: "Sobre"
                    kind: TextKind.Eyebrow
                }
                Row {
                    spacing: 14
                    AppText {
                        text: "Ritmora"
                        kind: TextKind.Title
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: versionText.implicitWidth + 16
                        height: 26
                        radius: 13
                        color: Theme.alpha(Theme.white, 0.05)
                        border.color: Theme.border
                        AppText {
                            id: versionText
                            anchors.centerIn: parent
                            text: vm.versionLabel
                            kind: TextKind.Mono
                            font.pixelSize: 13
                            color: Theme.textMuted
                        }
                    }
                }
                AppText {
                    width: Math.min(parent.width, 720)
                    text: "Um curso completo de telegrafia em código Morse para radioamadores, feito para treinar com o seu paddle de verdade: das primeiras letras ao seu indicativo e aos prosinais, com uma prova final no formato da Anatel e certificado de conclusão."
                    kind: TextKind.Lead
                    wrapMode: Text.WordWrap
                }
                AppText {
                    text: "Criado por <b>Olavo Quintreli</b> · <font face=\"" + Theme.mono + "\">QQ4ZTK</font>"
                    textFormat: Text.StyledText
                    color: Theme.textMuted
                }
            }
        }

        SupportPanel {
            id: support
            width: parent.width
            viewModel: vm
        }

        Row {
            id: sideBySide
            width: parent.width
            spacing: 24
            readonly property real columnWidth: (width - spacing) / 2

            UpdatesPanel {
                id: updatesPanel
                width: sideBySide.columnWidth
                height: Math.max(implicitHeight, studyPanel.implicitHeight)
                notifier: screen.updates
                downloadPageAddress: vm.downloadPageAddress
            }

            Panel {
                id: studyPanel
                width: sideBySide.columnWidth
                height: Math.max(implicitHeight, updatesPanel.implicitHeight)
                title: "Material de estudo"

                AppText {
                    width: parent.width
                    text: "O guia gratuito do autor para as classes C e B do radioamadorismo: legislação, técnica e ética operacional, tudo o que a prova da Anatel pede, num PDF para ler e consultar quando quiser."
                    wrapMode: Text.WordWrap
                    color: Theme.textMuted
                }
                Flow {
                    width: parent.width
                    spacing: 10
                    AppButton {
                        objectName: "guideButton"
                        text: "Baixar o guia (PDF)"
                        iconName: "book"
                        look: ButtonLook.Secondary
                        onClicked: screen.updates.openUrl(vm.guideAddress)
                    }
                    AppButton {
                        objectName: "siteButton"
                        text: vm.webDomain
                        look: ButtonLook.Ghost
                        iconName: "arrowRight"
                        iconAfter: true
                        onClicked: screen.updates.openUrl(vm.downloadPageAddress)
                    }
                }
            }
        }

        Panel {
            width: parent.width
            title: "Créditos e avisos"
            spacing: 10

            Repeater {
                model: [
                    "Concepção, conteúdo e direção: Olavo Quintreli (QQ4ZTK).",
                    "Feito em C++ com Qt Quick, PortAudio, SQLite, ICU, libsodium e libqrencode; as fontes Inter, JetBrains Mono e Playfair Display são distribuídas sob a SIL Open Font License.",
                    "A prova final segue o formato publicado para a prova de telegrafia de radioamador; as frases foram escritas para o app.",
                    "O Ritmora é independente e não tem vínculo com a Anatel. O certificado comprova a conclusão do curso, não substitui a habilitação oficial.",
                    "73 e bons contatos!"
                ]
                delegate: Row {
                    id: creditRow
                    required property string modelData
                    width: parent.width
                    spacing: 10
                    Rectangle {
                        y: 8
                        width: 5
                        height: 5
                        radius: 2.5
                        color: Theme.textFaint
                        Accessible.ignored: true
                    }
                    AppText {
                        width: creditRow.width - 15
                        text: creditRow.modelData
                        wrapMode: Text.WordWrap
                        color: Theme.textMuted
                    }
                }
            }
        }
    }
}

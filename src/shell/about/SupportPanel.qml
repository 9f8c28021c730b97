import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.About

// "Apoie o projeto": a voluntary donation through PIX, with the "copia e cola" text, the key
// and the QR Code that a bank's app reads.
Panel {
    id: panel

    required property AboutViewModel viewModel

    readonly property alias payloadButton: payloadButton
    readonly property alias keyButton: keyButton


    Announcer {
        id: announcer
    }
    Connections {
        target: panel.viewModel
        function onCopiedChanged() {
            if (panel.viewModel.copied === CopiedItem.Payload)
                announcer.say("Código copiado")
            else if (panel.viewModel.copied === CopiedItem.Key)
                announcer.say("Chave copiada")
        }
    }

    Item {
        width: parent.width
        implicitHeight: Math.max(texts.implicitHeight, codeColumn.implicitHeight)
        height: implicitHeight

        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: codeColumn.left
            anchors.rightMargin: 32
            spacing: 14

            Row {
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "heart"
                    color: Theme.amber
                    size: 16
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Apoie o projeto"
                    kind: TextKind.Eyebrow
                }
            }
            AppText {
                width: parent.width
                text: "O Ritmora é gratuito."
                kind: TextKind.Heading
            }
            AppText {
                width: parent.width
                text: "Se ele está ajudando você a aprender telegrafia, considere uma doação voluntária via PIX, de qualquer valor. Ela ajuda a manter o app e o material de estudo no ar. Nada muda no app para quem não doar."
                kind: TextKind.Lead
                wrapMode: Text.WordWrap
            }
            Column {
                spacing: 4
                AppText {
                    text: "Chave PIX (e-mail)"
                    kind: TextKind.Caption
                }
                AppText {
                    objectName: "pixKeyText"
                    text: panel.viewModel.pixKey
                    kind: TextKind.Mono
                    font.pixelSize: 15
                }
            }
            Flow {
                width: parent.width
                spacing: 10
                AppButton {
                    id: payloadButton
                    objectName: "copyPayloadButton"
                    readonly property bool marked: panel.viewModel.copied === CopiedItem.Payload
                    text: marked ? "Código copiado" : "Copiar PIX copia e cola"
                    iconName: marked ? "check" : "copy"
                    onClicked: panel.viewModel.copyPayload()
                }
                AppButton {
                    id: keyButton
                    objectName: "copyKeyButton"
                    readonly property bool marked: panel.viewModel.copied === CopiedItem.Key
                    text: marked ? "Chave copiada" : "Copiar chave"
                    iconName: marked ? "check" : "copy"
                    look: ButtonLook.Secondary
                    onClicked: panel.viewModel.copyKey()
                }
            }
        }

        Column {
            id: codeColumn
            anchors.right: parent.right
            spacing: 10

            Rectangle {
                objectName: "pixQrFrame"
                width: 214
                height: 214
                radius: Theme.radius
                color: Theme.white
                Accessible.role: Accessible.Graphic
                Accessible.name: "QR Code do PIX para doação"

                Image {
                    id: code
                    objectName: "pixQrCode"
                    anchors.fill: parent
                    anchors.margins: 12
                    source: panel.viewModel.qrSource
                    sourceSize.width: 380
                    sourceSize.height: 380
                    fillMode: Image.PreserveAspectFit
                    smooth: false
                    Accessible.ignored: true
                }
            }
            AppText {
                width: 214
                horizontalAlignment: Text.AlignHCenter
                text: "Aponte a câmera do app do seu banco"
                kind: TextKind.Caption
                wrapMode: Text.WordWrap
            }
        }
    }
}

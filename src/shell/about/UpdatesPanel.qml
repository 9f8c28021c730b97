import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.About

// "Atualizações": what the program sends and how it updates, the status of the update
// notifier, and its buttons. It follows checks and downloads that run in the background.
Panel {
    id: panel

    required property UpdateNotifier notifier
    required property string downloadPageAddress

    readonly property int status: notifier.status
    readonly property color statusColor: status === UpdateStatus.Current ? Theme.success
                                       : status === UpdateStatus.Available ? Theme.dit
                                       : status === UpdateStatus.Error ? Theme.danger : Theme.textMuted
    readonly property alias checkButton: checkButton
    readonly property alias installButton: installButton

    title: "Atualizações"

    AppText {
        width: parent.width
        text: "O Ritmora verifica sozinho se há versão nova e avisa você. A atualização é baixada do site oficial, tem a assinatura conferida e é instalada sem sair do app."
        wrapMode: Text.WordWrap
        color: Theme.textMuted
    }
    AppText {
        width: parent.width
        text: "Para saber quantos colegas usam o app, ele envia ao servidor o seu indicativo, a versão e o sistema. Uma vez por mês pode pedir uma nota de 0 a 10. Para o ranking, envia também a sua pontuação, as etapas concluídas, a precisão e o tempo de prática. O detalhe de cada lição fica no seu computador. Desligue cada envio em Ajustes quando quiser."
        wrapMode: Text.WordWrap
        color: Theme.textMuted
        font.pixelSize: 13
    }

    Row {
        width: parent.width
        spacing: 10
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: panel.status === UpdateStatus.Current ? "check" : "refresh"
            color: panel.statusColor
            size: 18
        }
        AppText {
            id: statusLine
            objectName: "updateStatusLine"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 28
            text: panel.notifier.statusText
            color: panel.statusColor
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StatusBar
        }
    }

    AppText {
        width: parent.width
        visible: panel.notifier.managedBySystem
        text: panel.notifier.managedBySystemText
        kind: TextKind.Caption
        wrapMode: Text.WordWrap
    }

    Flow {
        width: parent.width
        spacing: 10

        AppButton {
            id: installButton
            objectName: "aboutInstallButton"
            visible: panel.status === UpdateStatus.Available && !panel.notifier.managedBySystem
            text: "Atualizar para v" + panel.notifier.version
            iconName: "download"
            onClicked: panel.notifier.installUpdate()
        }
        AppButton {
            id: checkButton
            objectName: "aboutCheckButton"
            visible: !installButton.visible
            text: "Verificar agora"
            look: ButtonLook.Secondary
            iconName: "refresh"
            enabled: panel.status !== UpdateStatus.Unsupported && panel.status !== UpdateStatus.Checking
                     && panel.status !== UpdateStatus.Downloading && panel.status !== UpdateStatus.Installing
            onClicked: panel.notifier.checkForUpdate()
        }
        AppButton {
            objectName: "aboutDownloadPageButton"
            text: "Página de download"
            look: ButtonLook.Ghost
            iconName: "arrowRight"
            iconAfter: true
            onClicked: panel.notifier.openUrl(panel.downloadPageAddress)
        }
    }
}

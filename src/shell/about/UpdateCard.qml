pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.About

// The card that offers a new version, floating above the screens: what is new, then either the
// buttons ("Atualizar agora" / "Tentar de novo", "Depois") or, while it downloads and installs,
// the progress. It is there only while the notifier says so (cardShown).
Rectangle {
    id: card

    required property UpdateNotifier notifier

    readonly property bool busy: notifier.status === UpdateStatus.Downloading || notifier.status === UpdateStatus.Installing
    readonly property bool failed: notifier.status === UpdateStatus.Error
    readonly property bool indeterminate: notifier.status === UpdateStatus.Downloading && !notifier.progressKnown
    readonly property string caption: notifier.status === UpdateStatus.Installing
                                      ? "Instalando… o app vai reiniciar sozinho."
                                      : indeterminate ? "Baixando…" : "Baixando " + notifier.percent + "%"

    visible: notifier.cardShown
    width: 360
    implicitHeight: column.implicitHeight + 2 * 20
    radius: Theme.radiusLarge
    color: Theme.surfaceRaised
    border.color: Theme.alpha(Theme.amber, 0.35)

    Accessible.role: Accessible.StatusBar
    Accessible.name: "Nova versão v" + notifier.version

    // The shadow under the card: two soft layers, drawn once.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.margins: -2
        radius: parent.radius + 2
        color: Theme.alpha(Theme.black, 0.35)
        Accessible.ignored: true
    }

    Announcer {
        id: announcer
    }
    onFailedChanged: if (failed) announcer.say(notifier.error)
    onVisibleChanged: if (visible && !busy) announcer.say("Nova versão v" + notifier.version + " disponível.")

    Column {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14

        Item {
            width: parent.width
            implicitHeight: Math.max(head.implicitHeight, closeButton.implicitHeight)
            height: implicitHeight

            Column {
                id: head
                anchors.left: parent.left
                anchors.right: closeButton.visible ? closeButton.left : parent.right
                anchors.rightMargin: 8
                spacing: 6

                Row {
                    spacing: 10
                    Rectangle {
                        id: badge
                        anchors.verticalCenter: parent.verticalCenter
                        width: badgeText.implicitWidth + 16
                        height: 22
                        radius: 11
                        color: Theme.alpha(Theme.amber, 0.14)
                        border.color: Theme.alpha(Theme.amber, 0.4)
                        AppText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: "Nova versão"
                            kind: TextKind.Caption
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Theme.amber
                        }
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "v" + card.notifier.version
                        kind: TextKind.Mono
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
                AppText {
                    text: "você tem v" + card.notifier.currentVersion
                    kind: TextKind.Caption
                    font.pixelSize: 12
                }
            }

            AppButton {
                id: closeButton
                objectName: "updateCardClose"
                anchors.right: parent.right
                anchors.top: parent.top
                visible: !card.busy
                text: "Fechar"
                look: ButtonLook.Ghost
                iconName: "close"
                iconOnly: true
                compact: true
                onClicked: card.notifier.dismissUpdate()
            }
        }

        Column {
            objectName: "updateNotes"
            width: parent.width
            visible: card.notifier.noteLines.length > 0
            spacing: 6
            Accessible.role: Accessible.List
            Accessible.name: "O que há de novo"

            Repeater {
                model: card.notifier.noteLines
                delegate: Row {
                    id: noteRow
                    required property string modelData
                    width: parent.width
                    spacing: 8
                    Rectangle {
                        y: 7
                        width: 5
                        height: 5
                        radius: 2.5
                        color: Theme.amber
                        Accessible.ignored: true
                    }
                    AppText {
                        width: noteRow.width - 13
                        text: noteRow.modelData
                        kind: TextKind.Body
                        font.pixelSize: 13
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        // While it downloads and installs.
        Column {
            width: parent.width
            visible: card.busy
            spacing: 8

            Rectangle {
                id: track
                objectName: "updateProgressBar"
                width: parent.width
                height: 6
                radius: 3
                color: Theme.track
                clip: true
                Accessible.role: Accessible.ProgressBar
                Accessible.name: card.caption

                Rectangle {
                    id: fill
                    height: parent.height
                    radius: 3
                    color: Theme.amber
                    width: card.indeterminate ? parent.width * 0.3
                                              : parent.width * card.notifier.percent / 100
                    x: card.indeterminate ? slide.position * (parent.width - width) : 0
                }
                // The indeterminate bar: a segment sliding back and forth, only while the size
                // is unknown.
                QtObject {
                    id: slide
                    property real position: 0
                }
                SequentialAnimation {
                    running: card.indeterminate && card.visible
                    loops: Animation.Infinite
                    NumberAnimation { target: slide; property: "position"; from: 0; to: 1; duration: 900; easing.type: Easing.InOutQuad }
                    NumberAnimation { target: slide; property: "position"; from: 1; to: 0; duration: 900; easing.type: Easing.InOutQuad }
                }
            }
            AppText {
                objectName: "updateProgressCaption"
                text: card.caption
                kind: TextKind.Caption
                font.pixelSize: 12
            }
        }

        AppText {
            objectName: "updateCardError"
            width: parent.width
            visible: card.failed && !card.busy
            text: card.notifier.error
            color: Theme.danger
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }

        AppText {
            width: parent.width
            visible: card.notifier.managedBySystem && !card.busy
            text: card.notifier.managedBySystemText
            kind: TextKind.Caption
            wrapMode: Text.WordWrap
        }

        Row {
            visible: !card.busy
            spacing: 10

            AppButton {
                id: installButton
                objectName: "updateCardInstall"
                visible: !card.notifier.managedBySystem
                text: card.failed ? "Tentar de novo" : "Atualizar agora"
                iconName: "download"
                compact: true
                onClicked: {
                    focus = false
                    card.notifier.installUpdate()
                }
            }
            AppButton {
                objectName: "updateCardLater"
                text: "Depois"
                look: ButtonLook.Ghost
                compact: true
                onClicked: card.notifier.dismissUpdate()
            }
        }
    }
}

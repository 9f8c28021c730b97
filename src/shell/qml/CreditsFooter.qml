import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// The publisher's credit and the version button. With an update on offer (`updateVersion` set)
// the button carries a pulsing dot and says so in its tooltip. Activating the button reports
// versionActivated() (the frame opens the about screen); after a pointer click no keyboard
// focus stays on it.
Row {
    id: footer

    // From the build's settings, through the frame's view model.
    required property string makerName
    // The program's version as shown, "v0.7.1".
    property string versionLabel: ""
    // The version on offer, without the "v"; empty when there is none.
    property string updateVersion: ""

    readonly property bool updateAvailable: updateVersion.length > 0
    readonly property string tooltipText: updateAvailable
                                          ? "Nova versão v" + updateVersion + " disponível"
                                          : "Versão do aplicativo"
    readonly property alias versionButton: button

    signal versionActivated()

    spacing: 10

    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: "Criado por <b>" + footer.makerName + "</b>"
        textFormat: Text.StyledText
        kind: TextKind.Caption
        font.pixelSize: 12
        color: Theme.textFaint
    }

    Pressable {
        id: button

        anchors.verticalCenter: parent.verticalCenter
        text: footer.versionLabel
        implicitWidth: implicitContentWidth + 18
        implicitHeight: 22
        Accessible.name: footer.versionLabel
        Accessible.description: footer.tooltipText

        onClicked: footer.versionActivated()

        background: Rectangle {
            radius: height / 2
            color: button.down ? Theme.alpha(Theme.white, 0.10)
                               : button.hovered ? Theme.alpha(Theme.white, 0.07) : Theme.alpha(Theme.white, 0.035)
            border.color: footer.updateAvailable ? Theme.alpha(Theme.amber, 0.45) : Theme.border

            Behavior on color {
                ColorAnimation { duration: 120 }
            }

            FocusRing {
                shown: button.visualFocus
                innerRadius: parent.radius
                gap: 2
            }
        }

        contentItem: AppText {
            text: button.text
            kind: TextKind.Mono
            font.pixelSize: 11
            color: footer.updateAvailable ? Theme.amber
                                          : button.hovered ? Theme.text : Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }

        // The update dot, at the top-right corner, breathing slowly.
        Item {
            objectName: "updateDot"
            visible: footer.updateAvailable
            x: button.width - 6
            y: -2
            width: 8
            height: 8

            Rectangle {
                id: halo
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: Theme.amber
                opacity: 0.5

                SequentialAnimation {
                    running: footer.updateAvailable && footer.visible
                    loops: Animation.Infinite
                    ParallelAnimation {
                        NumberAnimation { target: halo; property: "scale"; from: 1; to: 2.4; duration: 1400; easing.type: Easing.OutCubic }
                        NumberAnimation { target: halo; property: "opacity"; from: 0.55; to: 0; duration: 1400; easing.type: Easing.OutCubic }
                    }
                    PauseAnimation { duration: 400 }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: Theme.amber
                border.width: 1.5
                border.color: Theme.page
            }
        }

        HoverHandler {
            id: hover
        }

        HoverTip {
            objectName: "versionTooltip"
            shown: hover.hovered || button.visualFocus
            instant: button.visualFocus
            text: footer.tooltipText
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Course
import Ritmora.Controls

// The head of the trail map: the greeting, the heading, the summary of the trail, the
// learner's sign in Morse, the button that continues where the learner left off, and the ring
// of the whole trail's progress. On a narrow screen the ring moves under the texts.
Rectangle {
    id: panel

    required property TrailMapViewModel viewModel

    readonly property alias continueButton: continueButton
    readonly property real padding: narrow ? 32 : 44
    readonly property real ringSize: 170
    readonly property bool narrow: width < 760

    implicitWidth: 1000
    implicitHeight: texts.implicitHeight + 2 * padding
                    + (narrow ? ringBox.height + 32 : 0)
    radius: Theme.radiusLarge + 4
    color: Theme.surface
    border.color: Theme.border

    // The warm light of the lamp behind the ring, and a cool one from the far corner. Painted
    // once for each size.
    Canvas {
        anchors.fill: parent
        Accessible.ignored: true
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            // Inside the panel's rounded corners only.
            ctx.beginPath()
            ctx.roundedRect(1, 1, width - 2, height - 2, panel.radius - 1, panel.radius - 1)
            ctx.clip()
            const warmX = ringBox.x + ringBox.width / 2
            const warmY = ringBox.y + ringBox.height / 2
            const warm = ctx.createRadialGradient(warmX, warmY, 0, warmX, warmY, 360)
            warm.addColorStop(0, Theme.alpha(Theme.amber, 0.11))
            warm.addColorStop(1, Theme.alpha(Theme.amber, 0))
            ctx.fillStyle = warm
            ctx.fillRect(0, 0, width, height)
            const cool = ctx.createRadialGradient(0, height, 0, 0, height, 420)
            cool.addColorStop(0, Theme.alpha(Theme.dit, 0.05))
            cool.addColorStop(1, Theme.alpha(Theme.dit, 0))
            ctx.fillStyle = cool
            ctx.fillRect(0, 0, width, height)
        }
    }

    Column {
        id: texts
        x: panel.padding
        y: panel.padding
        width: panel.width - 2 * panel.padding - (panel.narrow ? 0 : panel.ringSize + 56)
        spacing: 0

        ScreenHeader {
            width: parent.width
            eyebrow: panel.viewModel.greeting
            title: panel.viewModel.headingLead + "<font color=\"" + Theme.amber + "\">"
                   + panel.viewModel.headingAccent + "</font>"
            lead: panel.viewModel.summary
            leadWidth: 620
        }

        Item {
            width: 1
            height: sign.visible ? 28 : 0
        }

        Flow {
            id: sign
            objectName: "sign"
            width: parent.width
            visible: panel.viewModel.sign.length > 0
            spacing: 8

            Repeater {
                model: panel.viewModel.sign

                delegate: SignTile {
                    required property signToken modelData
                    objectName: "signTile"
                    character: modelData.character
                    pattern: modelData.pattern
                    accessibleName: modelData.accessibleName
                }
            }
        }

        Item {
            width: 1
            height: continueButton.visible ? 32 : 0
        }

        AppButton {
            id: continueButton
            visible: panel.viewModel.hasContinue
            text: panel.viewModel.continueLabel
            iconName: "arrowRight"
            iconAfter: true
            keyHint: "Enter"
            enterPriority: 1
            implicitHeight: 54
            leftPadding: 26
            rightPadding: 22
            onClicked: panel.viewModel.openContinue()
        }
    }

    Item {
        id: ringBox
        x: panel.narrow ? panel.padding : panel.width - panel.padding - width
        y: panel.narrow ? texts.y + texts.height + 32 : (panel.height - height) / 2
        width: panel.ringSize
        height: panel.ringSize

        ProgressRing {
            id: ring
            anchors.fill: parent
            size: panel.ringSize
            stroke: 12
            value: panel.viewModel.progress
            Accessible.name: panel.viewModel.percent + "% " + panel.viewModel.progressCaption

            Column {
                anchors.centerIn: parent
                spacing: 2

                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: panel.viewModel.percent + "%"
                    font.family: Theme.serif
                    font.pixelSize: 44
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }

                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: panel.viewModel.progressCaption
                    kind: TextKind.Caption
                    Accessible.ignored: true
                }
            }
        }
    }
}

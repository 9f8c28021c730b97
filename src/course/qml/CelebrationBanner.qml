pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Course

// The banner of a completed block: what was achieved and the ways on. The next block, the
// next stage and "Praticar QSOs" are the screen's Enter actions after a completion.
Rectangle {
    id: banner

    required property StageViewModel viewModel
    property int hue: 0

    implicitHeight: content.implicitHeight + 48
    radius: Theme.radiusLarge
    color: Theme.surface
    border.color: tint.wash(0.55)

    Accessible.role: Accessible.Grouping
    Accessible.name: banner.viewModel.bannerTitle

    StepTint {
        id: tint
        hue: banner.hue
    }

    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: tint.wash(0.16) }
        GradientStop { position: 0.7; color: Theme.surface }
    }

    // A quiet burst of marks behind the trophy.
    Repeater {
        model: 8
        delegate: Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 4
            x: 52 + Math.cos(angle) * 34 - width / 2
            y: banner.height / 2 + Math.sin(angle) * 34 - height / 2
            width: index % 2 === 0 ? 12 : 5
            height: 5
            radius: 2.5
            rotation: index * 45
            color: index % 2 === 0 ? Theme.dah : Theme.dit
            opacity: 0.8
            Accessible.ignored: true
        }
    }

    Icon {
        x: 52 - size / 2
        anchors.verticalCenter: parent.verticalCenter
        name: "trophy"
        size: 30
        color: Theme.amber
    }

    Column {
        id: content
        x: 110
        y: 24
        width: banner.width - x - 24
        spacing: 12

        AppText {
            kind: TextKind.Heading
            text: banner.viewModel.bannerTitle
            width: parent.width
            wrapMode: Text.Wrap
        }
        AppText {
            text: banner.viewModel.bannerText
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.textMuted
        }
        Flow {
            width: parent.width
            spacing: 10

            AppButton {
                objectName: "practiceButton"
                visible: banner.viewModel.practiceButton.length > 0
                look: ButtonLook.Secondary
                text: banner.viewModel.practiceButton
                onClicked: banner.viewModel.setPhase("palavras")
            }
            AppButton {
                objectName: "nextBlockButton"
                visible: banner.viewModel.nextBlockButton.length > 0
                text: banner.viewModel.nextBlockButton
                iconName: "arrowRight"
                iconAfter: true
                keyHint: "Enter"
                enterPriority: 2
                onClicked: banner.viewModel.goNextBlock()
            }
            AppButton {
                objectName: "nextStageButton"
                visible: banner.viewModel.nextStageButton.length > 0
                text: banner.viewModel.nextStageButton
                keyHint: "Enter"
                enterPriority: 2
                onClicked: banner.viewModel.goNextStage()
            }
            AppButton {
                objectName: "qsoButton"
                visible: banner.viewModel.qsoButton.length > 0
                text: banner.viewModel.qsoButton
                keyHint: "Enter"
                enterPriority: 2
                onClicked: banner.viewModel.practiseQsos()
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Ritmora.Theme
import Ritmora.Course
import Ritmora.State

// The home screen: the welcome panel, then the trail as a path of steps, one per stage, then
// the final exam, the bonus stage and what comes after the trail. It only reads the learner's
// records and navigates. The frame sets its width and scrolls it; its implicit height is the
// whole content.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true

    readonly property alias viewModel: vm
    readonly property alias continueButton: welcome.continueButton

    implicitWidth: Theme.contentMaxWidth + 2 * Theme.pageMargin
    implicitHeight: content.implicitHeight + 2 * Theme.pageMargin

    TrailMapViewModel {
        id: vm
        learner: screen.learner
    }

    // Back on screen, or back in the window, after some time away: the greeting follows the
    // clock.
    onVisibleChanged: if (visible) vm.refresh()
    Window.onActiveChanged: if (Window.active) vm.refresh()

    // The cards navigate away; a pointer click also leaves no keyboard focus on them (Pressable).
    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(screen.width - 2 * Theme.pageMargin, Theme.contentMaxWidth))
        spacing: 44

        WelcomePanel {
            id: welcome
            width: parent.width
            viewModel: vm
        }

        Column {
            id: path
            width: parent.width
            spacing: 20

            Repeater {
                model: vm.stages

                delegate: TrailStepCard {
                    // The roles `state` and `enabled` would shadow the item's own properties,
                    // so the row is read through `model`.
                    required property var model
                    required property int index

                    objectName: "stageStep" + index
                    width: path.width
                    lineGap: path.spacing
                    stepState: model.state
                    node: model.node
                    nodeText: model.nodeText
                    hue: model.hue
                    eyebrow: model.eyebrow
                    title: model.title
                    subtitle: model.subtitle
                    blurb: model.blurb
                    progress: model.progress
                    status: model.status
                    action: model.action
                    available: model.enabled
                    accessibleName: model.accessibleName
                    accessibleDescription: model.accessibleDescription
                    onActivated: vm.open(index)
                }
            }

            TrailStepCard {
                id: examStep
                objectName: "examStep"
                width: path.width
                lineGap: path.spacing
                stepState: vm.exam.state
                node: vm.exam.node
                nodeText: vm.exam.nodeText
                hue: vm.exam.hue
                eyebrow: vm.exam.eyebrow
                title: vm.exam.title
                subtitle: vm.exam.subtitle
                blurb: vm.exam.blurb
                hasProgress: vm.exam.hasProgress
                progress: vm.exam.progress
                status: vm.exam.status
                action: vm.exam.action
                available: vm.exam.enabled
                accessibleName: vm.exam.accessibleName
                accessibleDescription: vm.exam.accessibleDescription
                onActivated: vm.openExam()
            }

            TrailStepCard {
                id: bonusStep
                objectName: "bonusStep"
                width: path.width
                lineGap: path.spacing
                stepState: vm.bonus.state
                node: vm.bonus.node
                nodeText: vm.bonus.nodeText
                hue: vm.bonus.hue
                eyebrow: vm.bonus.eyebrow
                title: vm.bonus.title
                subtitle: vm.bonus.subtitle
                blurb: vm.bonus.blurb
                hasProgress: vm.bonus.hasProgress
                progress: vm.bonus.progress
                status: vm.bonus.status
                action: vm.bonus.action
                available: vm.bonus.enabled
                accessibleName: vm.bonus.accessibleName
                accessibleDescription: vm.bonus.accessibleDescription
                onActivated: vm.openBonus()
            }

            TrailClosingStep {
                objectName: "closingStep"
                width: path.width
                closing: vm.closing
                icons: ["ear", "telegraphKey"]
                onButtonActivated: (index) => vm.openClosing(index)
            }
        }
    }
}

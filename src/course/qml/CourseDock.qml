pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.State
import Ritmora.Controls
import Ritmora.Course

// The bar at the foot of a stage: "Zerar" opens the menu of what can start over (each
// target asks before it clears), the status of a pending automatic step, and the switch of
// the automatic advance. targets: the screen's dock targets (stageDockTarget rows).
Rectangle {
    id: dock

    required property LearnerStateBridge learner
    property string stageId: ""
    property var targets: []
    property string status: ""

    signal resetDone(var target)

    // The target waiting for its confirmation, or null while the menu lists them.
    property var asking: null
    readonly property alias menuOpen: menu.visible

    function openMenu() {
        dock.asking = null
        menu.open()
    }

    function choose(target) {
        dock.asking = target
    }

    function confirm() {
        const target = dock.asking
        if (!target)
            return
        model.reset(target.wholeStage ? undefined : target.texts)
        menu.close()
        dock.resetDone(target)
    }

    implicitHeight: 64
    radius: Theme.radiusLarge
    color: Theme.surface
    border.color: Theme.border

    CourseDockModel {
        id: model
        learner: dock.learner
        stageId: dock.stageId
    }

    AppButton {
        id: resetButton
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        look: ButtonLook.Ghost
        compact: true
        iconName: "refresh"
        text: "Zerar"
        Accessible.description: "Zerar uma lição ou a etapa"
        onClicked: menu.visible ? menu.close() : dock.openMenu()

        HoverHandler { id: resetHover }
        HoverTip {
            shown: resetHover.hovered && !menu.visible
            text: "Zerar uma lição ou a etapa"
        }
    }

    AppText {
        anchors.left: resetButton.right
        anchors.leftMargin: 18
        anchors.right: autoSwitch.left
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        visible: dock.status.length > 0
        text: dock.status
        color: Theme.amber
        elide: Text.ElideRight
    }

    Switch {
        id: autoSwitch
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        label: "Avanço automático"
        showLabel: true
        on: dock.learner.settings.autoAdvance
        Accessible.description: "Ao concluir uma fase ou lição, segue sozinho para a próxima"
        onActivated: (on) => dock.learner.settings.autoAdvance = on

        HoverHandler { id: switchHover }
        HoverTip {
            shown: switchHover.hovered
            text: "Ao concluir uma fase ou lição, segue sozinho para a próxima"
        }
    }

    T.Popup {
        id: menu
        objectName: "resetMenu"
        parent: dock
        x: 0
        y: -height - 10
        width: 440
        padding: 18
        implicitHeight: menuColumn.implicitHeight + topPadding + bottomPadding
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onClosed: dock.asking = null

        background: Rectangle {
            radius: Theme.radiusLarge
            color: Theme.surfaceRaised
            border.color: Theme.borderStrong
        }

        Column {
            id: menuColumn
            width: menu.availableWidth
            spacing: 12

            AppText {
                kind: TextKind.Heading
                text: dock.asking ? "Zerar " + dock.asking.label + "?" : "Começar de novo"
                width: parent.width
                wrapMode: Text.Wrap
            }

            Column {
                visible: !dock.asking
                width: parent.width
                spacing: 6

                Repeater {
                    model: dock.targets
                    delegate: AppButton {
                        required property stageDockTarget modelData
                        required property int index
                        look: ButtonLook.Secondary
                        iconName: "refresh"
                        text: "Zerar " + modelData.label
                        width: parent.width
                        focus: index === 0
                        onClicked: dock.choose(modelData)
                    }
                }
            }

            AppText {
                visible: !!dock.asking
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.textMuted
                text: "Os acertos voltam a zero e você refaz desde o começo. Não dá para desfazer."
            }

            Row {
                visible: !!dock.asking
                spacing: 10

                AppButton {
                    id: confirmButton
                    look: ButtonLook.Danger
                    text: "Sim, zerar"
                    onClicked: dock.confirm()
                }
                AppButton {
                    look: ButtonLook.Ghost
                    text: "Cancelar"
                    onClicked: menu.close()
                }
            }
        }
        onOpened: menu.forceActiveFocus()
    }

    onAskingChanged: if (asking) confirmButton.forceActiveFocus()
}

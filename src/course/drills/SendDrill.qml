pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Decoder
import Ritmora.Drills
import Ritmora.DrillWidgets

// The sending drill of a block: the learner keys the item on the paddle and the send target
// checks it; "Modelo" plays it at the keyer speed, the "Código" switch shows its patterns.
// The view model listens, judges and plays; `shown` is the enclosing screen's.
FocusScope {
    id: drill

    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property KeyingTimeline keyingTimeline
    property string stageId
    property int blockIndex
    // Whether the screen around the drill is on view: hidden, the drill stops listening and
    // stops its sound.
    property bool shown: true

    readonly property alias viewModel: drillModel

    implicitWidth: 960
    implicitHeight: Math.max(panel.implicitHeight, side.implicitHeight) + 24 + tape.height

    SendDrillViewModel {
        id: drillModel
        learner: drill.learner
        engine: drill.audio
        active: drill.shown
        stageId: drill.stageId
        blockIndex: drill.blockIndex
    }

    Panel {
        id: panel
        anchors.left: parent.left
        anchors.right: side.left
        anchors.rightMargin: 24
        spacing: 20

        AppText { text: "Transmita com o paddle"; kind: TextKind.Heading; font.pixelSize: 22 }
        AppText {
            width: parent.width
            text: drillModel.meaning
            kind: TextKind.Lead
        }

        Row {
            spacing: 14
            AppButton {
                anchors.verticalCenter: parent.verticalCenter
                text: "Modelo"
                look: ButtonLook.Secondary
                iconName: "play"
                onClicked: drillModel.model()
            }
            Switch {
                anchors.verticalCenter: parent.verticalCenter
                label: "Mostrar código"
                on: drillModel.showGuide
                onActivated: on => drillModel.showGuide = on
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Código"
                kind: TextKind.Label
                Accessible.ignored: true
            }
            AppButton {
                anchors.verticalCenter: parent.verticalCenter
                text: "Próxima"
                keyHint: "Enter"
                enterPriority: 1
                onClicked: drillModel.skip()
            }
        }

        SendTarget {
            id: target
            objectName: "sendTarget"
            width: parent.width
            attempt: drillModel.target
            showGuide: drillModel.showGuide
            size: GlyphSize.ExtraLarge
            focus: true
        }

        Row {
            objectName: "lastResult"
            visible: drillModel.hasResult
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: lastText.text

            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: drillModel.lastOk ? "✓" : "✗"
                kind: TextKind.Heading
                color: drillModel.lastOk ? Theme.success : Theme.danger
                Accessible.ignored: true
            }
            AppText {
                id: lastText
                anchors.verticalCenter: parent.verticalCenter
                text: drillModel.lastResult
                kind: TextKind.Body
                color: drillModel.lastOk ? Theme.success : Theme.text
                Accessible.ignored: true
            }
        }
    }

    Column {
        id: side
        anchors.right: parent.right
        width: 300

        GoalPanel {
            width: parent.width
            learner: drill.learner
            stageId: drill.stageId
            items: drillModel.blockItems
            direction: "tx"
        }
    }

    KeyingTape {
        id: tape
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        timeline: drill.keyingTimeline
        keyerWpm: drillModel.keyerWpm
        label: "Seu manipulado"
    }
}

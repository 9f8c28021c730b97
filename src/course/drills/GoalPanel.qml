pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Drills

// How far each item of the block is from its goal in one direction: a pip per success needed,
// lit as they are earned, and a check mark once the goal is reached.
Panel {
    id: panel

    required property LearnerStateBridge learner
    property string stageId
    property var items: []
    // "rx" or "tx".
    property string direction: "rx"

    title: goals.heading
    spacing: 10
    padding: 22

    GoalPanelViewModel {
        id: goals
        learner: panel.learner
        stageId: panel.stageId
        items: panel.items
        direction: panel.direction
    }

    Repeater {
        model: goals.rows

        delegate: Item {
            id: row
            required property goalRow modelData

            width: parent ? parent.width : 0
            height: 30
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.accessibleName

            AppText {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                elide: Text.ElideRight
                text: row.modelData.text
                kind: TextKind.Mono
                font.pixelSize: 16
                color: row.modelData.done ? Theme.success : Theme.text
                Accessible.ignored: true
            }

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 72
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5

                Repeater {
                    model: row.modelData.goal

                    delegate: Rectangle {
                        required property int index
                        width: 10
                        height: 10
                        radius: 5
                        color: index < row.modelData.lit
                               ? (row.modelData.done ? Theme.success : Theme.amber) : Theme.track
                        Accessible.ignored: true
                    }
                }
            }

            Icon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: row.modelData.done
                name: "check"
                size: 16
                color: Theme.success
                Accessible.ignored: true
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Decoder
import Ritmora.DrillWidgets
import Ritmora.Personal

// Sending the call on the paddle: the send target of the call, the guide switch, a check per
// sending of the goal, the latest sendings and the tape of what was keyed.
Item {
    id: drill

    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property KeyingTimeline keyingTimeline
    property string stageId: ""
    property string call: ""
    property string word: "indicativo"
    // Whether the screen around the drill is on view: hidden, the drill stops listening.
    property bool shown: true

    readonly property alias viewModel: vm

    implicitHeight: column.implicitHeight

    SendCallDrillViewModel {
        id: vm
        learner: drill.learner
        engine: drill.audio
        active: drill.shown
        stageId: drill.stageId
        call: drill.call
        word: drill.word
        onHistoryChanged: announcer.say(vm.resultText)
    }

    // Backspace or Delete anywhere in the drill takes back the last character sent.
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Backspace && event.key !== Qt.Key_Delete)
            return
        target.erase()
        event.accepted = true
    }

    Announcer { id: announcer }

    Column {
        id: column
        width: parent.width
        spacing: 20

        Panel {
            width: parent.width
            title: vm.heading

            Switch {
                objectName: "guideSwitch"
                label: "Mostrar código"
                showLabel: true
                on: vm.showGuide
                onActivated: (on) => vm.showGuide = on
            }

            SendTarget {
                id: target
                objectName: "sendTarget"
                width: parent.width
                attempt: vm.target
                showGuide: vm.showGuide
                size: GlyphSize.ExtraLarge
            }

            Row {
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: vm.tally
                Repeater {
                    model: vm.goalTx
                    delegate: Rectangle {
                        id: check
                        required property int index
                        readonly property bool lit: index < vm.tx
                        width: 28
                        height: 28
                        radius: 14
                        color: lit ? Theme.alpha(Theme.success, 0.18) : "transparent"
                        border.color: lit ? Theme.success : Theme.border
                        Accessible.ignored: true
                        Icon {
                            anchors.centerIn: parent
                            visible: check.lit
                            name: "check"
                            size: 16
                            color: Theme.success
                        }
                    }
                }
            }
            AppText {
                objectName: "sendTally"
                width: parent.width
                kind: TextKind.Caption
                text: vm.tally
            }

            Flow {
                objectName: "sendHistory"
                width: parent.width
                spacing: 8
                visible: vm.history.length > 0
                Repeater {
                    model: vm.history
                    delegate: Rectangle {
                        id: badge
                        required property sentCall modelData
                        width: badgeText.implicitWidth + 20
                        height: 30
                        radius: 15
                        color: badge.modelData.ok ? Theme.alpha(Theme.success, 0.12) : Theme.alpha(Theme.danger, 0.12)
                        border.color: badge.modelData.ok ? Theme.success : Theme.danger
                        AppText {
                            id: badgeText
                            anchors.centerIn: parent
                            kind: TextKind.Mono
                            text: badge.modelData.text
                            spokenText: badge.modelData.text + (badge.modelData.ok ? ", certo" : ", errado")
                            color: badge.modelData.ok ? Theme.success : Theme.danger
                        }
                    }
                }
            }
        }

        KeyingTape {
            width: parent.width
            height: 150
            timeline: drill.keyingTimeline
            keyerWpm: drill.learner.settings.keyerWpm
            label: "Seu manipulado"
        }
    }
}

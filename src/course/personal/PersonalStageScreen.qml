pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Decoder
import Ritmora.Course
import Ritmora.Personal

// The screen of the callsign and name stages: the one item large, the stage ring, the four
// phases of drilling it, the banner once the stage is done and the dock. The frame sets the
// width and the stage; its implicit height is the whole content. Each phase body is made
// afresh whenever the phase or the stage changes; while the screen is hidden the phases are
// inactive and the body goes, so nothing sounds, waits or listens off screen.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true
    required property AudioEngine audio
    required property KeyingTimeline keyingTimeline
    property string stageId: ""
    property int stageNumber: 0
    property string nextStageId: ""

    readonly property alias viewModel: vm
    readonly property color hueColor: Qt.hsla((((vm.hue % 360) + 360) % 360) / 360, 0.86, 0.68, 1)

    implicitHeight: content.y + content.height + Theme.pageMargin

    PersonalStageViewModel {
        id: vm
        learner: screen.learner
        stageId: screen.stageId
        stageNumber: screen.stageNumber
        nextStageId: screen.nextStageId
        active: screen.shown
    }

    // A new stage (or the same one for a new callsign or name) starts every phase afresh.
    Connections {
        target: vm
        function onOpened() { body.renewAll() }
    }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(screen.width - 2 * Theme.pageMargin, Theme.contentMaxWidth))
        spacing: 28

        // The head, tinted in the stage's hue.
        Rectangle {
            id: head
            width: parent.width
            height: headColumn.implicitHeight + 56
            radius: Theme.radiusLarge
            color: Qt.hsla((((vm.hue % 360) + 360) % 360) / 360, 0.86, 0.62, 0.07)
            border.color: Qt.hsla((((vm.hue % 360) + 360) % 360) / 360, 0.86, 0.62, 0.28)

            Column {
                id: headColumn
                x: 32
                y: 28
                width: parent.width - 64 - ring.width - 32
                spacing: 10

                AppText {
                    width: parent.width
                    kind: TextKind.Eyebrow
                    text: vm.heading
                    color: screen.hueColor
                }
                AppText {
                    objectName: "personalItem"
                    width: parent.width
                    kind: TextKind.Mono
                    text: vm.item
                    spokenText: vm.word === "nome" ? "Nome: " + vm.item : "Indicativo: " + vm.item
                    font.pixelSize: 64
                    font.weight: Font.Bold
                    font.letterSpacing: 6
                    color: Theme.text
                }
                AppText {
                    width: Math.min(parent.width, 660)
                    kind: TextKind.Lead
                    text: vm.lead
                }
            }

            ProgressRing {
                id: ring
                anchors.right: parent.right
                anchors.rightMargin: 32
                anchors.verticalCenter: parent.verticalCenter
                value: vm.progress
                hue: vm.hue + 20
                size: 128
                label: "Progresso da etapa"
                valueText: vm.percent + "%"

                Column {
                    anchors.centerIn: parent
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        kind: TextKind.Heading
                        text: vm.percent + "%"
                        font.pixelSize: 26
                        Accessible.ignored: true
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        kind: TextKind.Caption
                        text: "etapa"
                        Accessible.ignored: true
                    }
                }
            }
        }

        SegmentedChoice {
            id: phaseSwitch
            objectName: "phaseSwitch"
            width: Math.min(parent.width, implicitWidth)
            label: "Fase"
            options: vm.phaseOptions
            value: vm.phase
            onActivated: (value) => vm.phase = value
        }

        // The stage is done.
        Rectangle {
            id: banner
            objectName: "doneBanner"
            visible: vm.stageDone
            width: parent.width
            height: visible ? bannerRow.implicitHeight + 48 : 0
            radius: Theme.radiusLarge
            color: Theme.alpha(Theme.success, 0.08)
            border.color: Theme.alpha(Theme.success, 0.45)

            Row {
                id: bannerRow
                x: 28
                y: 24
                width: parent.width - 56
                spacing: 20

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "trophy"
                    size: 36
                    color: Theme.success
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 56 - (nextButton.visible ? nextButton.width + 20 : 0)
                    spacing: 6
                    AppText {
                        width: parent.width
                        kind: TextKind.Heading
                        text: vm.bannerTitle
                    }
                    AppText {
                        width: parent.width
                        text: vm.bannerText
                        color: Theme.textMuted
                    }
                }
                AppButton {
                    id: nextButton
                    objectName: "nextStageButton"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: vm.hasNext
                    text: vm.nextLabel
                    iconName: "arrowRight"
                    iconAfter: true
                    keyHint: "Enter"
                    enterPriority: 2
                    onClicked: vm.openNext()
                }
            }
        }

        // The phase body: one holder per phase, each wanted only while its phase shows.
        Item {
            id: body
            width: parent.width
            height: conhecerBody.height + escadaBody.height + reconhecerBody.height
                    + transmitirBody.height

            function renewAll() {
                conhecerBody.renew()
                escadaBody.renew()
                reconhecerBody.renew()
                transmitirBody.renew()
            }

            LazyItem {
                id: conhecerBody
                width: parent.width
                keep: false
                wanted: screen.shown && vm.valid && vm.phase === PersonalPhase.Conhecer
                component: Component {
                    CallIntro {
                        active: screen.shown
                        width: conhecerBody.width
                        audio: screen.audio
                        keyingTimeline: screen.keyingTimeline
                        keyerWpm: screen.learner.settings.keyerWpm
                        call: vm.item
                        onNext: vm.phase = PersonalPhase.Escada
                    }
                }
            }
            LazyItem {
                id: escadaBody
                width: parent.width
                keep: false
                wanted: screen.shown && vm.valid && vm.phase === PersonalPhase.Escada
                component: Component {
                    SpeedLadder {
                        active: screen.shown
                        width: escadaBody.width
                        audio: screen.audio
                        toneHz: screen.learner.settings.toneHz
                        call: vm.item
                        onNext: vm.phase = PersonalPhase.Reconhecer
                    }
                }
            }
            LazyItem {
                id: reconhecerBody
                width: parent.width
                keep: false
                wanted: screen.shown && vm.valid && vm.phase === PersonalPhase.Reconhecer
                component: Component {
                    RecognizeDrill {
                        active: screen.shown
                        width: reconhecerBody.width
                        learner: screen.learner
                        audio: screen.audio
                        stageId: vm.stageId
                        call: vm.item
                        word: vm.word
                        onNext: vm.phase = PersonalPhase.Transmitir
                    }
                }
            }
            LazyItem {
                id: transmitirBody
                width: parent.width
                keep: false
                wanted: screen.shown && vm.valid && vm.phase === PersonalPhase.Transmitir
                component: Component {
                    SendCallDrill {
                        width: transmitirBody.width
                        shown: screen.shown
                        learner: screen.learner
                        audio: screen.audio
                        keyingTimeline: screen.keyingTimeline
                        stageId: vm.stageId
                        call: vm.item
                        word: vm.word
                    }
                }
            }
        }

        CourseDock {
            objectName: "courseDock"
            width: parent.width
            learner: screen.learner
            stageId: vm.stageId
            targets: vm.dockTargets
            status: vm.dockStatus
            onResetDone: vm.resetDone()
        }
    }
}

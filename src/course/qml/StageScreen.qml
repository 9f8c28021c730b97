pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.Decoder
import Ritmora.Controls
import Ritmora.Drills
import Ritmora.Course

// A stage of the trail: the header in the stage's colour with its blocks and its ring, the
// phase switch and the block's items, the celebration of a completed block, the body of the
// phase and the dock. The body is made afresh for every block and phase; while the screen is
// hidden its view models are inactive and the body is dropped, so that nothing sounds, waits
// or listens off screen.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true
    required property AudioEngine audio
    required property Paddles paddles
    required property KeyingTimeline keyingTimeline
    property string stageId: ""
    property int stageNumber: 0
    property string nextStageId: ""

    readonly property alias viewModel: vm
    readonly property Item body: bodyHolder.item

    implicitWidth: Theme.contentMaxWidth + 2 * Theme.pageMargin
    implicitHeight: content.implicitHeight + 2 * Theme.pageMargin

    StageViewModel {
        id: vm
        stageNumber: screen.stageNumber
        nextStageId: screen.nextStageId
        stageId: screen.stageId
        learner: screen.learner
        active: screen.shown
        onSelectionChanged: bodyHolder.renew()
        onBannerAppeared: announcer.say(vm.bannerSpoken)
    }

    StepTint {
        id: tint
        hue: vm.hue
    }

    Announcer { id: announcer }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(screen.width - 2 * Theme.pageMargin, Theme.contentMaxWidth))
        spacing: 24

        // The header, washed in the stage's colour.
        Rectangle {
            width: parent.width
            implicitHeight: header.implicitHeight + 64
            radius: Theme.radiusLarge
            color: Theme.surface
            border.color: tint.wash(0.35)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: tint.wash(0.14) }
                GradientStop { position: 0.6; color: Theme.surface }
            }

            Column {
                id: header
                x: 32
                y: 32
                width: parent.width - 64
                spacing: 14

                Item {
                    width: parent.width
                    height: Math.max(titles.implicitHeight, ring.height)

                    Column {
                        id: titles
                        width: parent.width - ring.width - 32
                        spacing: 8

                        AppText {
                            kind: TextKind.Eyebrow
                            color: tint.accent
                            text: vm.eyebrow
                        }
                        AppText {
                            kind: TextKind.Title
                            text: vm.title
                            Accessible.role: Accessible.Heading
                        }
                        AppText {
                            kind: TextKind.Lead
                            width: parent.width
                            wrapMode: Text.Wrap
                            color: Theme.textMuted
                            text: vm.blurb
                        }
                    }

                    ProgressRing {
                        id: ring
                        anchors.right: parent.right
                        size: 112
                        hue: vm.hue + 20
                        value: vm.stageProgress
                        label: "Progresso da etapa"
                        valueText: vm.stagePercent + "%"

                        Column {
                            anchors.centerIn: parent
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                kind: TextKind.Heading
                                text: vm.stagePercent + "%"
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

                // The blocks; the bonus stage's row scrolls sideways to the selected one.
                Flickable {
                    id: blockRow
                    objectName: "blockRow"
                    width: parent.width
                    height: blocks.implicitHeight + 8
                    contentWidth: blocks.implicitWidth
                    contentHeight: height
                    clip: contentWidth > width
                    interactive: contentWidth > width
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds

                    // The left edge of the selected button, kept by the buttons.
                    property real selectedX: -1

                    function follow() {
                        if (blockRow.selectedX < 0 || blockRow.contentWidth <= blockRow.width)
                            return
                        scroll.to = Math.max(0, Math.min(blockRow.selectedX - 12,
                                                         blockRow.contentWidth - blockRow.width))
                        scroll.restart()
                    }

                    NumberAnimation {
                        id: scroll
                        target: blockRow
                        property: "contentX"
                        duration: 320
                        easing.type: Easing.OutCubic
                    }

                    // After the buttons have their places.
                    Timer {
                        id: followLater
                        interval: 0
                        onTriggered: blockRow.follow()
                    }
                    onContentWidthChanged: followLater.restart()

                    Row {
                        id: blocks
                        y: 4
                        spacing: 10

                        Repeater {
                            id: blockButtons
                            model: vm.blocks
                            delegate: StageBlockButton {
                                required property stageBlock modelData
                                required property int index
                                objectName: "block" + index
                                // The trail's stages fit their blocks in the row.
                                width: vm.bonus ? implicitWidth
                                                : (blockRow.width - blocks.spacing * (vm.blockCount - 1)) / vm.blockCount
                                row: modelData
                                hue: vm.hue
                                onClicked: vm.selectBlock(index)

                                function tell() {
                                    if (selected) {
                                        blockRow.selectedX = x
                                        followLater.restart()
                                    }
                                }
                                onSelectedChanged: tell()
                                onXChanged: tell()
                                Component.onCompleted: tell()
                                onActiveFocusChanged: if (activeFocus) {
                                    const left = x - 12
                                    if (left < blockRow.contentX || x + width > blockRow.contentX + blockRow.width)
                                        blockRow.contentX = Math.max(0, Math.min(left, blockRow.contentWidth - blockRow.width))
                                }
                            }
                        }
                    }
                }
            }
        }

        // The phase switch and the block's items.
        Flow {
            width: parent.width
            spacing: 16

            SegmentedChoice {
                id: phaseSwitch
                objectName: "phaseSwitch"
                label: "Fase"
                options: vm.phaseOptions
                value: vm.phase
                onActivated: (value) => vm.setPhase(value)
            }

            Row {
                spacing: 8
                height: phaseSwitch.height
                Repeater {
                    model: vm.chips
                    delegate: StageItemChip {
                        required property stageChip modelData
                        y: (phaseSwitch.height - height) / 2
                        row: modelData
                        hue: vm.hue
                    }
                }
            }
        }

        CelebrationBanner {
            objectName: "celebration"
            width: parent.width
            visible: vm.blockComplete
            viewModel: vm
            hue: vm.hue
        }

        LazyItem {
            id: bodyHolder
            objectName: "phaseBody"
            width: parent.width
            keep: false
            wanted: screen.shown && vm.hasStage
            onComponentChanged: renew()
            component: vm.phase === StagePhase.Ouvir ? listenBody
                     : vm.phase === StagePhase.Transmitir ? sendBody
                     : vm.phase === StagePhase.Palavras ? practiceBody : learnBody
        }

        CourseDock {
            width: parent.width
            learner: screen.learner
            stageId: screen.stageId
            targets: vm.dockTargets
            status: vm.dockStatus
            onResetDone: (target) => vm.afterReset(target.wholeStage)
        }
    }

    Component {
        id: learnBody
        Item {
            id: learn
            width: bodyHolder.width
            height: Math.max(cards.implicitHeight, lesson.visible ? lesson.implicitHeight : 0)

            TextPlayer {
                id: player
                engine: screen.audio
            }

            LessonIntroPanel {
                id: lesson
                visible: vm.hasLesson
                width: visible ? Math.round(learn.width * 0.36) : 0
                number: vm.selectedBlock + 1
                total: vm.blockCount
                title: vm.lessonTitle
                idea: vm.lessonIdea
                items: vm.cards
                onPlayRequested: (text) => player.play(text)
            }

            LearnCards {
                id: cards
                objectName: "learnCards"
                x: lesson.visible ? lesson.width + 24 : 0
                width: learn.width - x
                focus: true
                audio: screen.audio
                player: player
                cards: vm.cards
                autoAdvance: screen.learner.settings.autoAdvance
                onNext: vm.setPhase(StagePhase.Ouvir)
                Component.onCompleted: if (screen.shown) cards.forceActiveFocus()
            }
        }
    }

    Component {
        id: listenBody
        ListenQuiz {
            objectName: "listenQuiz"
            width: bodyHolder.width
            learner: screen.learner
            audio: screen.audio
            stageId: screen.stageId
            blockIndex: vm.selectedBlock
            active: screen.shown
            onNext: vm.setPhase(StagePhase.Transmitir)
        }
    }

    Component {
        id: sendBody
        SendDrill {
            objectName: "sendDrill"
            width: bodyHolder.width
            shown: screen.shown
            learner: screen.learner
            audio: screen.audio
            keyingTimeline: screen.keyingTimeline
            stageId: screen.stageId
            blockIndex: vm.selectedBlock
        }
    }

    Component {
        id: practiceBody
        BlockPractice {
            objectName: "blockPractice"
            width: bodyHolder.width
            learner: screen.learner
            audio: screen.audio
            keyingTimeline: screen.keyingTimeline
            stageId: screen.stageId
            blockIndex: vm.selectedBlock
            active: screen.shown
        }
    }
}

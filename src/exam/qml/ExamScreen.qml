pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.Exam

// The final exam ("prova"): the introduction, the sending part, the copying part and the
// result, one body at a time. The body of the phase shown is made afresh each time, and none is
// kept while the screen is hidden: leaving mid-exam abandons it.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true
    required property AudioEngine audio
    // Where the direct-entry keys of the sending part come from.
    property Paddles paddles: null
    // The frame's rule: the trail is done, or the learner opened the exam early.
    property bool unlocked: false

    readonly property alias viewModel: vm

    implicitHeight: content.y + content.height + Theme.pageMargin

    ExamViewModel {
        id: vm
        learner: screen.learner
        audio: screen.audio
        paddles: screen.paddles
        active: screen.shown
    }

    Announcer {
        id: announcer
    }

    // The control that had the focus goes with the last phase's body, which would leave the
    // focus at the top of the window: it comes back to the screen, so that the next Tab
    // reaches the new body's first control and Enter its main button. Focus elsewhere (the
    // sidebar) stays where it is.
    function takeBackFocus() {
        const holder = screen.Window.activeFocusItem
        if (!screen.shown)
            return
        for (let up = holder; up; up = up.parent)
            if (up === screen)
                return screen.forceActiveFocus(Qt.OtherFocusReason)
        if (!holder || holder === screen.Window.contentItem)
            screen.forceActiveFocus(Qt.OtherFocusReason)
    }

    Connections {
        target: vm
        function onPhaseChanged() {
            screen.takeBackFocus()
            if (vm.phase === ExamViewModel.ResultPhase)
                announcer.say((vm.passed ? "Aprovado. " : "Ainda não foi desta vez. ")
                              + "Transmissão " + vm.txPercent
                              + ", recepção " + vm.rxPercent + ".")
            else if (vm.phase === ExamViewModel.ReceivePhase_)
                announcer.say("Transmissão encerrada. Parte 2 de 2: recepção auditiva.")
        }
    }

    Item {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.min(Theme.contentMaxWidth, screen.width - 2 * Theme.pageMargin)
        height: Math.max(intro.height, transmit.height, receive.height, result.height)

        LazyItem {
            id: intro
            width: parent.width
            keep: false
            wanted: screen.shown && vm.phase === ExamViewModel.IntroPhase
            component: Component {
                ExamIntro {
                    width: intro.width
                    viewModel: vm
                    learner: screen.learner
                    unlocked: screen.unlocked
                }
            }
        }
        LazyItem {
            id: transmit
            width: parent.width
            keep: false
            wanted: screen.shown && vm.phase === ExamViewModel.TransmitPhase
            component: Component {
                ExamTransmitPart {
                    width: transmit.width
                    viewModel: vm
                }
            }
        }
        LazyItem {
            id: receive
            width: parent.width
            keep: false
            wanted: screen.shown && vm.phase === ExamViewModel.ReceivePhase_
            component: Component {
                ExamReceivePart {
                    width: receive.width
                    viewModel: vm
                    learner: screen.learner
                }
            }
        }
        LazyItem {
            id: result
            width: parent.width
            keep: false
            wanted: screen.shown && vm.phase === ExamViewModel.ResultPhase
            component: Component {
                ExamResult {
                    width: result.width
                    viewModel: vm
                    learner: screen.learner
                }
            }
        }
    }
}

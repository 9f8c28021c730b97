pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Audio
import Ritmora.Morse
import Ritmora.Controls
import Ritmora.Course

// The repeat-after-me strip: "Sua vez", what the learner keyed back, each character marked
// against the item, the pattern being keyed, the result and, with a goal, the pips of the
// streak. It listens to the paddle and judges in C++ (its model); it plays the item again
// itself through `player` after each attempt.
Rectangle {
    id: strip

    required property AudioEngine audio
    required property TextPlayer player
    property string text: ""
    // 0: no goal.
    property int goal: 0
    // Whether the screen around the strip is on view: hidden (or the strip itself hidden), it
    // stops listening to the paddle.
    property bool shown: true

    signal mastered()

    readonly property alias viewModel: tries

    implicitWidth: 520
    implicitHeight: column.implicitHeight + 32
    radius: Theme.radius
    color: Theme.surfaceRaised
    border.color: tries.result === TryResult.Right ? Theme.alpha(Theme.success, 0.55)
                : tries.result === TryResult.Wrong ? Theme.alpha(Theme.danger, 0.55) : Theme.border

    RepeatTryModel {
        id: tries
        engine: strip.audio
        active: strip.shown && strip.visible
        text: strip.text
        goal: strip.goal
        playing: strip.player.playing
        onReplayRequested: strip.player.play(strip.text)
        onMastered: strip.mastered()
        onJudged: announcer.say(tries.resultText)
    }

    Announcer { id: announcer }

    Column {
        id: column
        x: 20
        y: 16
        width: strip.width - 40
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(label.implicitHeight, pips.implicitHeight)

            AppText {
                id: label
                kind: TextKind.Eyebrow
                text: "Sua vez"
                color: Theme.amber
            }

            Row {
                id: pips
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                visible: strip.goal > 0
                // A reader names a progress bar ("unknown" is all it says of an indicator).
                Accessible.role: Accessible.ProgressBar
                Accessible.name: "Sequência: " + tries.streak + " de " + strip.goal
                Accessible.description: tries.pipsTip

                Repeater {
                    model: strip.goal
                    delegate: Rectangle {
                        required property int index
                        width: 10
                        height: 10
                        radius: 5
                        color: index < tries.streak ? Theme.amber : "transparent"
                        border.color: index < tries.streak ? Theme.amber : Theme.borderStrong
                        Accessible.ignored: true
                    }
                }

                HoverHandler { id: pipsHover }
                HoverTip {
                    shown: pipsHover.hovered
                    text: tries.pipsTip
                }
            }
        }

        Row {
            id: sentRow
            spacing: 10
            height: 44

            Repeater {
                model: tries.sent
                // Centred by its own height, not by anchors: a delegate being removed has no
                // parent any more, and an anchor to it would fail.
                delegate: AppText {
                    required property sentChar modelData
                    height: sentRow.height
                    verticalAlignment: Text.AlignVCenter
                    kind: TextKind.Mono
                    font.pixelSize: 30
                    font.weight: Font.DemiBold
                    text: modelData.text
                    color: modelData.hit ? Theme.success : Theme.danger
                    Accessible.name: modelData.text + (modelData.hit ? ", certo" : ", errado")
                }
            }

            PatternGlyph {
                anchors.verticalCenter: parent.verticalCenter
                code: tries.pending
                size: GlyphSize.Medium
                animate: true
                visible: tries.pending.length > 0
            }

            AppText {
                anchors.verticalCenter: parent.verticalCenter
                visible: tries.prompt.length > 0
                text: tries.prompt
                color: Theme.textMuted
            }
        }

        AppText {
            visible: text.length > 0
            text: tries.resultText
            kind: TextKind.Label
            color: tries.result === TryResult.Right ? Theme.success
                 : tries.result === TryResult.Wrong ? Theme.danger : Theme.textMuted
        }
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.State
import Ritmora.Setup

// The settings ("ajustes"): every setting of the learner, changed where it is shown and
// saved at once, in four panels, two columns side by side when there is room. The frame sets
// the width and scrolls the whole height.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true
    required property AudioEngine audio
    required property Paddles paddles
    required property AppActions actions

    readonly property alias viewModel: vm

    implicitHeight: content.y + content.height + Theme.pageMargin

    SettingsViewModel {
        id: vm
        learner: screen.learner
        active: screen.shown
        player: player
    }

    TextPlayer {
        id: player
        engine: screen.audio
    }

    Item {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.min(Theme.contentMaxWidth, screen.width - 2 * Theme.pageMargin)
        height: panels.y + panels.height

        ScreenHeader {
            id: header
            width: parent.width
            eyebrow: "Ajustes"
            title: "Seu shack, <font color=\"" + Theme.amber + "\">do seu jeito</font>"
            lead: "Tudo é salvo automaticamente."
        }

        // Paddle and speed in the first column, sound and operator in the second; read (and
        // reached by Tab) in that order. One column when narrow.
        Item {
            id: panels
            objectName: "panels"

            readonly property bool wide: width >= 860
            readonly property real gap: 24
            readonly property real columnWidth: wide ? (width - gap) / 2 : width

            y: header.height + Theme.sectionSpacing + 8
            width: parent.width
            height: wide ? Math.max(speedPanel.y + speedPanel.height,
                                    operatorPanel.y + operatorPanel.height)
                         : operatorPanel.y + operatorPanel.height

            SettingsPaddlePanel {
                id: paddlePanel
                objectName: "paddlePanel"
                width: panels.columnWidth
                learner: screen.learner
                paddles: screen.paddles
            }
            SettingsSpeedPanel {
                id: speedPanel
                objectName: "speedPanel"
                y: paddlePanel.height + panels.gap
                width: panels.columnWidth
                learner: screen.learner
                viewModel: vm
            }
            SettingsSoundPanel {
                id: soundPanel
                objectName: "soundPanel"
                x: panels.wide ? panels.columnWidth + panels.gap : 0
                y: panels.wide ? 0 : speedPanel.y + speedPanel.height + panels.gap
                width: panels.columnWidth
                learner: screen.learner
                viewModel: vm
                player: player
            }
            SettingsOperatorPanel {
                id: operatorPanel
                objectName: "operatorPanel"
                x: soundPanel.x
                y: soundPanel.y + soundPanel.height + panels.gap
                width: panels.columnWidth
                learner: screen.learner
                viewModel: vm
                actions: screen.actions
            }
        }
    }
}

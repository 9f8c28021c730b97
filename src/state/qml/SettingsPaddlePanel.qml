pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Keying
import Ritmora.State

// The settings' paddle panel: the two keys, the swap for left-handers, the iambic mode and
// the live lamps.
Panel {
    id: panel

    required property LearnerStateBridge learner
    required property Paddles paddles

    title: "Paddle"
    spacing: 22

    Column {
        width: parent.width
        spacing: 6

        AppText {
            text: "Teclas do paddle"
            kind: "label"
        }
        AppText {
            width: parent.width
            text: "Clique e aperte o lado do paddle. Vale qualquer tecla ou combinação (Ctrl+C, ⌥+A…) e também Ctrl, ⌥ ou ⇧ sozinhos (esquerdo e direito contam separado). Esc cancela."
            kind: "caption"
            color: Theme.textFaint
        }

        Row {
            width: parent.width
            spacing: 14
            topPadding: 8

            Repeater {
                model: [{ mark: "●", tint: Theme.dit, title: "Ponto", which: Paddles.DotKey },
                        { mark: "▬", tint: Theme.dah, title: "Traço", which: Paddles.DashKey }]

                delegate: Column {
                    id: cell
                    required property var modelData
                    width: (parent.width - 14) / 2
                    spacing: 8

                    AppText {
                        text: "<font color=\"" + cell.modelData.tint + "\">" + cell.modelData.mark
                              + "</font> " + cell.modelData.title
                        textFormat: Text.StyledText
                        kind: "label"
                        color: Theme.textMuted
                        Accessible.ignored: true
                    }
                    KeyCaptureButton {
                        objectName: cell.modelData.which === Paddles.DotKey ? "dotKeyCapture"
                                                                            : "dashKeyCapture"
                        width: parent.width
                        paddles: panel.paddles
                        which: cell.modelData.which
                        Accessible.description: cell.modelData.title
                    }
                }
            }
        }
    }

    Divider {}

    SettingRow {
        title: "Inverter paddle (canhoto)"

        Switch {
            objectName: "swapSwitch"
            label: "Inverter paddle"
            on: panel.learner.settings.swapPaddles
            onActivated: (on) => panel.learner.settings.swapPaddles = on
        }
    }

    Divider {}

    Column {
        width: parent.width
        spacing: 10

        AppText {
            text: "Modo iambic"
            kind: "label"
            Accessible.ignored: true
        }
        SegmentedChoice {
            objectName: "modeChoice"
            width: 260
            label: "Modo iambic"
            value: panel.learner.settings.mode
            options: [{ value: "A", label: "Modo A" }, { value: "B", label: "Modo B" }]
            onActivated: (value) => panel.learner.settings.mode = value
        }
        AppText {
            width: parent.width
            text: "Apertando os dois lados, o keyer alterna ponto e traço. No modo B, ao soltar, ele ainda envia mais um elemento alternado (padrão Curtis B, o mais comum)."
            kind: "caption"
            color: Theme.textFaint
        }
    }

    Divider {}

    SettingRow {
        title: "Teste ao vivo"

        PaddleStatus {
            paddles: panel.paddles
        }
    }
}

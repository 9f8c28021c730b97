pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Keying
import Ritmora.State

// The settings' paddle panel: the two keys, the swap for left-handers, the kind of key, the
// iambic mode (for the iambic keyer) and the live lamps.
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
            kind: TextKind.Label
        }
        AppText {
            width: parent.width
            text: "Clique e aperte o lado do paddle. Vale qualquer tecla ou combinação (Ctrl+C, Alt+A…) e também Ctrl, Alt ou Shift sozinhos (esquerdo e direito contam separado). Esc cancela."
            kind: TextKind.Caption
            color: Theme.textFaint
        }

        Row {
            width: parent.width
            spacing: 14
            topPadding: 8

            component KeyBinding: Column {
                id: cell
                required property string mark
                required property color tint
                required property string title
                required property int which
                width: (parent.width - 14) / 2
                spacing: 8

                AppText {
                    text: "<font color=\"" + cell.tint + "\">" + cell.mark + "</font> " + cell.title
                    textFormat: Text.StyledText
                    kind: TextKind.Label
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
                KeyCaptureButton {
                    objectName: cell.which === Paddles.DotKey ? "dotKeyCapture" : "dashKeyCapture"
                    width: parent.width
                    paddles: panel.paddles
                    which: cell.which
                    Accessible.description: cell.title
                }
            }

            KeyBinding { mark: "●"; tint: Theme.dit; title: "Ponto"; which: Paddles.DotKey }
            KeyBinding { mark: "▬"; tint: Theme.dah; title: "Traço"; which: Paddles.DashKey }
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
            text: "Manipulador"
            kind: TextKind.Label
            Accessible.ignored: true
        }
        SegmentedChoice {
            id: keyerChoice
            objectName: "keyerChoice"
            width: Math.min(parent.width, 620)
            label: "Manipulador"
            value: panel.learner.settings.keyer
            options: [SegmentOptions.of("iambic", "Iâmbico"),
                      SegmentOptions.of("ultimatic", "Ultimatic"),
                      SegmentOptions.of("singleLever", "Alavanca"),
                      SegmentOptions.of("straight", "Chave reta"),
                      SegmentOptions.of("bug", "Bug")]
            onActivated: (value) => panel.learner.settings.keyer = value
        }
        AppText {
            width: parent.width
            text: keyerChoice.value === "ultimatic"
                  ? "Com os dois lados apertados, vale o último: ele se repete enquanto você segurar."
                  : keyerChoice.value === "singleLever"
                  ? "Alavanca única, sem memória: apertar os dois lados não faz nada especial; cada lado repete o seu elemento."
                  : keyerChoice.value === "straight"
                  ? "A tecla do ponto vira uma chave reta: o tom soa exatamente enquanto ela estiver apertada. O app acompanha a sua própria velocidade."
                  : keyerChoice.value === "bug"
                  ? "Como um bug semiautomático: o lado do ponto faz pontos automáticos, o lado do traço é manipulado à mão."
                  : "O keyer iâmbico alterna ponto e traço quando você aperta os dois lados."
            kind: TextKind.Caption
            color: Theme.textFaint
        }
    }

    Divider {
        visible: keyerChoice.value === "iambic"
    }

    Column {
        width: parent.width
        spacing: 10
        visible: keyerChoice.value === "iambic"

        AppText {
            text: "Modo iâmbico"
            kind: TextKind.Label
            Accessible.ignored: true
        }
        SegmentedChoice {
            objectName: "modeChoice"
            width: 260
            label: "Modo iâmbico"
            value: panel.learner.settings.mode
            options: [SegmentOptions.of("A", "Modo A"), SegmentOptions.of("B", "Modo B")]
            onActivated: (value) => panel.learner.settings.mode = value
        }
        AppText {
            width: parent.width
            text: "Apertando os dois lados, o keyer alterna ponto e traço. No modo B, ao soltar, ele ainda envia mais um elemento alternado (padrão Curtis B, o mais comum)."
            kind: TextKind.Caption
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

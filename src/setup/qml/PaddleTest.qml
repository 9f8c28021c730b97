pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Keying
import Ritmora.Setup

// The welcome's second step: the learner tries both paddle keys, which key the tone through
// the keyer here as everywhere outside a text field, and may change them.
FocusScope {
    id: test

    required property OnboardingViewModel viewModel
    required property Paddles paddles

    // The labels of the keys that key each element (the two swap when the paddles are swapped).
    readonly property string ditLabel: paddles.bindingLabel(paddles.swapPaddles ? paddles.dashKey
                                                                                  : paddles.dotKey)
    readonly property string dahLabel: paddles.bindingLabel(paddles.swapPaddles ? paddles.dotKey
                                                                                  : paddles.dashKey)
    readonly property alias startButton: startButton
    readonly property alias skipButton: skipButton

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Pane
    Accessible.name: "Teste do paddle"
    // What has been tried so far: it changes as the learner keys, while the focus is here.
    Accessible.description: "Ponto: " + (viewModel.dotSeen ? "já tocado" : "ainda não tocado")
                            + ". Traço: " + (viewModel.dashSeen ? "já tocado" : "ainda não tocado")
                            + "."

    // One word of the lead, or a key cap in its flow.
    component LeadWord: AppText {
        height: 26
        verticalAlignment: Text.AlignVCenter
        kind: TextKind.Lead
        font.pixelSize: 16
        lineHeight: 1
        Accessible.ignored: true
    }

    Column {
        id: column
        width: parent.width
        spacing: 0

        AppText {
            width: parent.width
            text: "Teste do paddle"
            kind: TextKind.Eyebrow
            bottomPadding: 14
        }

        AppText {
            width: parent.width
            text: "Toque o <font color=\"" + Theme.dit + "\">ponto</font> e o <font color=\""
                  + Theme.dah + "\">traço</font>."
            textFormat: Text.StyledText
            kind: TextKind.Title
            font.pixelSize: 42
            bottomPadding: 14
        }

        // The lead, word by word so the keys can sit in it as key caps; read as one text.
        Item {
            id: lead
            objectName: "paddleLead"
            width: parent.width
            height: leadFlow.implicitHeight + 26
            Accessible.role: Accessible.StaticText
            Accessible.name: "Seu paddle digita " + test.ditLabel + " para ponto e " + test.dahLabel
                             + " para traço. " + leadTail

            readonly property string leadTail: "Segure para repetir; aperte os dois para alternar (iambic). Se o seu paddle usa outras teclas ou combinações (como Ctrl+C), troque aqui embaixo."
            // The words of the lead; the two keys sit at ditAt and dahAt.
            readonly property list<string> pieces: {
                const words = ["Seu", "paddle", "digita", test.ditLabel, "para", "ponto", "e",
                               test.dahLabel]
                for (const word of ("para traço. " + leadTail).split(" "))
                    words.push(word)
                return words
            }
            readonly property int ditAt: 3
            readonly property int dahAt: 7

            Flow {
                id: leadFlow
                width: parent.width

                Repeater {
                    model: lead.pieces

                    delegate: Item {
                        id: piece
                        required property string modelData
                        required property int index
                        readonly property bool key: index === lead.ditAt || index === lead.dahAt
                        // The space after each word is part of it: a Flow spaces its lines by
                        // the same amount as its items.
                        width: (piece.key ? keyCap.implicitWidth + 2 : word.implicitWidth) + 5
                        height: 26

                        LeadWord {
                            id: word
                            visible: !piece.key
                            text: piece.key ? "" : piece.modelData
                        }
                        KeyCap {
                            id: keyCap
                            anchors.verticalCenter: parent.verticalCenter
                            visible: piece.key
                            text: piece.key ? piece.modelData : ""
                            fontSize: 13
                            // The lead is read whole, keys and all.
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        // The two bindings, each with its capture button.
        Row {
            width: parent.width
            spacing: 16
            bottomPadding: 22

            component KeyBinding: Column {
                id: binding
                required property string title
                required property int which
                width: (parent.width - 16) / 2
                spacing: 8

                AppText {
                    text: binding.title
                    kind: TextKind.Label
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
                KeyCaptureButton {
                    objectName: binding.which === Paddles.DotKey ? "dotKeyCapture" : "dashKeyCapture"
                    width: parent.width
                    paddles: test.paddles
                    which: binding.which
                    Accessible.description: binding.title
                }
            }

            KeyBinding { title: "Tecla do ponto"; which: Paddles.DotKey }
            KeyBinding { title: "Tecla do traço"; which: Paddles.DashKey }
        }

        // The pads, lit while their paddle is down.
        Row {
            width: parent.width
            spacing: 16
            bottomPadding: 30

            PaddlePad {
                objectName: "dotPad"
                width: (parent.width - 16) / 2
                title: "Ponto"
                keyLabel: test.ditLabel
                down: test.paddles.dot
                seen: test.viewModel.dotSeen
            }
            PaddlePad {
                objectName: "dashPad"
                width: (parent.width - 16) / 2
                title: "Traço"
                keyLabel: test.dahLabel
                dah: true
                down: test.paddles.dash
                seen: test.viewModel.dashSeen
            }
        }

        Item {
            width: parent.width
            height: startButton.implicitHeight

            AppButton {
                objectName: "backButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                look: ButtonLook.Ghost
                text: "Voltar"
                iconName: "arrowLeft"
                onClicked: test.viewModel.back()
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                AppButton {
                    id: skipButton
                    objectName: "skipButton"
                    visible: test.viewModel.showSkipTest
                    look: ButtonLook.Ghost
                    text: "Pular teste"
                    onClicked: test.viewModel.finish()
                }
                AppButton {
                    id: startButton
                    objectName: "startButton"
                    text: "Começar pelas letras"
                    iconName: "arrowRight"
                    iconAfter: true
                    keyHint: "Enter"
                    enterPriority: 1
                    enabled: test.viewModel.canStartLetters
                    onClicked: test.viewModel.finish()
                }
            }
        }
    }
}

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
            readonly property var pieces: {
                const words = (text) => text.split(" ").map((word) => ({ word: word, key: false }))
                return words("Seu paddle digita")
                    .concat([{ word: test.ditLabel, key: true }])
                    .concat(words("para ponto e"))
                    .concat([{ word: test.dahLabel, key: true }])
                    .concat(words("para traço. " + leadTail))
            }

            Flow {
                id: leadFlow
                width: parent.width

                Repeater {
                    model: lead.pieces

                    delegate: Item {
                        id: piece
                        required property var modelData
                        // The space after each word is part of it: a Flow spaces its lines by
                        // the same amount as its items.
                        width: (piece.modelData.key ? keyCap.implicitWidth + 2 : word.implicitWidth) + 5
                        height: 26

                        LeadWord {
                            id: word
                            visible: !piece.modelData.key
                            text: piece.modelData.key ? "" : piece.modelData.word
                        }
                        KeyCap {
                            id: keyCap
                            anchors.verticalCenter: parent.verticalCenter
                            visible: piece.modelData.key
                            text: piece.modelData.key ? piece.modelData.word : ""
                            fontSize: 13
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

            Repeater {
                model: [{ title: "Tecla do ponto", which: Paddles.DotKey },
                        { title: "Tecla do traço", which: Paddles.DashKey }]

                delegate: Column {
                    id: binding
                    required property var modelData
                    width: (parent.width - 16) / 2
                    spacing: 8

                    AppText {
                        text: binding.modelData.title
                        kind: TextKind.Label
                        color: Theme.textMuted
                        Accessible.ignored: true
                    }
                    KeyCaptureButton {
                        objectName: binding.modelData.which === Paddles.DotKey ? "dotKeyCapture"
                                                                               : "dashKeyCapture"
                        width: parent.width
                        paddles: test.paddles
                        which: binding.modelData.which
                        Accessible.description: binding.modelData.title
                    }
                }
            }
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

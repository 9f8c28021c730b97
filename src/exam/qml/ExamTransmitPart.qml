pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse
import Ritmora.Exam

// Part 1 of 2: the passage shown cell by cell, sent with the paddle or with the direct-entry
// keys (the view model takes those from the paddles' key handling). No correction: each cell
// has one turn.
Item {
    id: part

    required property ExamViewModel viewModel

    implicitHeight: column.height

    Announcer {
        id: announcer
        property int lastSent: 0
    }

    Connections {
        target: part.viewModel
        function onSendingChanged() {
            const sent = part.viewModel.txSentCount
            if (sent > announcer.lastSent) {
                const patterns = part.viewModel.txPatterns
                announcer.say("Enviado " + MorseText.spokenPattern(patterns[sent - 1]).trim() + ". "
                              + (part.viewModel.txCurrentLetter.length > 0
                                 ? "Próxima letra: " + part.viewModel.txCurrentLetter
                                 : "Transmissão completa."))
            }
            announcer.lastSent = sent
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 24

        ScreenHeader {
            width: parent.width
            eyebrow: "Parte 1 de 2"
            title: "Transmissão"

            AppText {
                text: part.viewModel.txSentCount + " / " + part.viewModel.txExpectedCount
                kind: TextKind.Heading
                font.family: Theme.mono
                Accessible.name: part.viewModel.txSentCount + " de "
                                 + part.viewModel.txExpectedCount + " caracteres enviados"
            }
        }

        Flow {
            width: parent.width
            spacing: 6
            // One text for a reader, which would otherwise hear the line in six pieces; the
            // key caps in it are left out of the reading for the same reason.
            Accessible.role: Accessible.StaticText
            Accessible.name: "Transmita a letra destacada com o paddle. Também vale o método da prova: "
                             + "teclas ponto e traço, com Espaço para fechar o caractere. "
                             + "Não há como voltar: se errar, siga para a próxima."
            AppText { text: "Transmita a letra destacada com o paddle. Também vale o método da prova: teclas"; kind: TextKind.Body; color: Theme.textMuted; Accessible.ignored: true }
            KeyCap { text: "."; Accessible.ignored: true }
            AppText { text: "e"; kind: TextKind.Body; color: Theme.textMuted; Accessible.ignored: true }
            // The comma stays against its key, as in a sentence.
            Row {
                spacing: 2
                KeyCap { text: "-"; Accessible.ignored: true }
                AppText {
                    text: ","; kind: TextKind.Body; color: Theme.textMuted; anchors.bottom: parent.bottom
                    Accessible.ignored: true
                }
            }
            AppText { text: "com"; kind: TextKind.Body; color: Theme.textMuted; Accessible.ignored: true }
            KeyCap { text: "Espaço"; Accessible.ignored: true }
            AppText { text: "para fechar o caractere. Não há como voltar: se errar, siga para a próxima."; kind: TextKind.Body; color: Theme.textMuted; width: Math.min(implicitWidth, parent.width); Accessible.ignored: true }
        }

        Rectangle {
            width: parent.width
            height: 6
            radius: 3
            color: Theme.track
            Accessible.ignored: true
            Rectangle {
                width: part.viewModel.txExpectedCount > 0
                       ? parent.width * part.viewModel.txSentCount / part.viewModel.txExpectedCount : 0
                height: parent.height
                radius: 3
                color: Theme.barAmber
            }
        }

        // What is being keyed now, above the phrase: a long phrase runs below the fold of a
        // laptop's window, and this has to stay in view while the learner keys.
        Row {
            width: parent.width
            spacing: 24

            Panel {
                width: 360
                title: "Caractere atual"
                Row {
                    spacing: 24
                    height: 56
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: part.viewModel.txCurrentLetter.length > 0 ? part.viewModel.txCurrentLetter : "✓"
                        kind: TextKind.Title
                        font.family: Theme.mono
                        color: Theme.amber
                    }
                    PatternGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: part.viewModel.txCurrentPattern.length > 0
                        code: part.viewModel.txCurrentPattern
                        Accessible.name: "Padrão atual: " + MorseText.spokenPattern(part.viewModel.txCurrentPattern)
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: part.viewModel.txCurrentPattern.length === 0
                        text: "aguardando o paddle…"
                        kind: TextKind.Body
                        color: Theme.textFaint
                    }
                }
            }

            AppButton {
                anchors.verticalCenter: parent.verticalCenter
                text: "Encerrar transmissão"
                look: ButtonLook.Secondary
                onClicked: part.viewModel.finishTransmission()
            }
        }
        Panel {
            width: parent.width
            Flow {
                id: cells
                width: parent.width
                spacing: 18
                Accessible.role: Accessible.StaticText
                Accessible.name: "Frase: " + part.viewModel.txPassage

                Repeater {
                    model: part.viewModel.txWords
                    delegate: Row {
                        id: word
                        required property examWordRow modelData
                        spacing: 4
                        Repeater {
                            model: word.modelData.letters
                            delegate: Rectangle {
                                id: cell
                                required property examLetterCell modelData
                                readonly property int index: modelData.index
                                readonly property bool sent: index < part.viewModel.txSentCount
                                readonly property bool current: index === part.viewModel.txSentCount
                                width: Math.max(34, keyed.implicitWidth + 6)
                                height: 56
                                radius: Theme.radiusSmall
                                color: current ? Theme.alpha(Theme.amber, 0.14) : "transparent"
                                border.color: current ? Theme.amber : "transparent"
                                Accessible.ignored: true
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 6
                                    text: cell.modelData.letter
                                    kind: TextKind.Mono
                                    font.pixelSize: 20
                                    color: cell.sent ? Theme.textMuted : (cell.current ? Theme.amber : Theme.text)
                                }
                                // What was keyed for the letter, drawn as its marks.
                                PatternGlyph {
                                    id: keyed
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 38
                                    visible: code.length > 0
                                    code: cell.sent ? part.viewModel.txPatterns[cell.index] ?? ""
                                                    : cell.current ? part.viewModel.txCurrentPattern : ""
                                    size: GlyphSize.ExtraSmall
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

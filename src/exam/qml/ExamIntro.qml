pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Exam

// The exam's introduction: the rules, the start (or the early opening) and the past attempts.
Item {
    id: intro

    required property ExamViewModel viewModel
    required property LearnerStateBridge learner
    required property bool unlocked

    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: Theme.sectionSpacing

        ScreenHeader {
            width: parent.width
            eyebrow: "Prova final"
            title: "A prova de telegrafia, <font color=\"" + Theme.amber + "\">no formato da Anatel</font>"
            lead: "Duas partes, como na prova oficial para radioamador: transmitir uma frase e "
                  + "copiar outra de ouvido. Acerte pelo menos 70% em cada uma para receber o "
                  + "certificado de conclusão do curso."
        }

        Row {
            id: rules
            width: parent.width
            spacing: 20
            readonly property real cardWidth: (width - 2 * spacing) / 3

            // The cards share the height of the tallest.
            property real tallest: 0

            component RuleCard: Panel {
                id: card
                required property string text
                width: rules.cardWidth
                height: Math.max(implicitHeight, rules.tallest)
                onImplicitHeightChanged: rules.tallest = Math.max(rules.tallest, implicitHeight)
                Component.onCompleted: rules.tallest = Math.max(rules.tallest, implicitHeight)
                AppText {
                    width: parent.width
                    text: card.text
                    kind: TextKind.Body
                    color: Theme.textMuted
                }
            }

            RuleCard {
                title: "1 · Transmissão"
                text: "Uma frase aparece na tela e você a transmite letra por letra, com o paddle ou com as teclas ponto e traço. Não dá para apagar nem voltar."
            }
            RuleCard {
                title: "2 · Recepção auditiva"
                text: "Outra frase toca três vezes seguidas: 15, 10 e 5 palavras por minuto. Você escreve o que copiar e entrega no fim. Caracteres a mais contam como erro: cada um desconta um acerto."
            }
            RuleCard {
                title: "Aprovação: 70%"
                text: "Contam só letras e números. Pontuação é ignorada; PT (ponto), VG (vírgula) e EH (é) são palavras comuns. Espaços entre palavras não contam."
            }
        }

        Panel {
            width: parent.width
            title: "Pronto para começar?"

            AppText {
                width: parent.width
                kind: TextKind.Body
                color: Theme.textMuted
                text: intro.unlocked
                      ? "Reserve uns 15 minutos em silêncio. Use fones de ouvido se puder."
                      : "A prova abre quando você concluir todas as etapas da trilha. Já sabe CW? Libere a prova agora e faça quando quiser."
            }

            Row {
                spacing: 12
                AppButton {
                    id: startButton
                    objectName: "startExamButton"
                    visible: intro.unlocked
                    text: "Começar a prova"
                    keyHint: "Enter"
                    enterPriority: 1
                    onClicked: intro.viewModel.start()
                }
                AppButton {
                    visible: !intro.unlocked
                    objectName: "unlockExamButton"
                    text: "Já sei CW: liberar a prova"
                    look: ButtonLook.Secondary
                    // This button hides once the exam opens: the focus goes on to the exam's
                    // start rather than to the top of the window.
                    onClicked: {
                        intro.viewModel.unlockExam()
                        startButton.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
                AppButton {
                    visible: intro.viewModel.hasCertificate
                    text: "Ver meu certificado"
                    look: ButtonLook.Secondary
                    onClicked: intro.viewModel.navigate("certificado")
                }
            }
        }

        Panel {
            id: attemptsPanel
            width: parent.width
            visible: intro.viewModel.attempts.length > 0
            title: "Suas tentativas"

            readonly property var columnWidths: [0.4, 0.2, 0.2, 0.2]

            Row {
                id: headings
                width: parent.width
                Repeater {
                    model: ["Data", "Transmissão", "Recepção", "Resultado"]
                    delegate: AppText {
                        required property string modelData
                        required property int index
                        width: headings.width * attemptsPanel.columnWidths[index]
                        text: modelData
                        kind: TextKind.Eyebrow
                        color: Theme.textFaint
                    }
                }
            }

            Repeater {
                model: intro.viewModel.attempts
                delegate: Item {
                    id: attemptRow
                    required property examAttemptRow modelData
                    width: headings.width
                    height: 34
                    Accessible.role: Accessible.Row
                    Accessible.name: attemptRow.modelData.date + ": transmissão " + attemptRow.modelData.tx
                                     + ", recepção " + attemptRow.modelData.rx + ", "
                                     + (attemptRow.modelData.passed ? "aprovado" : "reprovado")

                    AppText {
                        x: 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: attemptRow.modelData.date
                        kind: TextKind.Mono
                    }
                    AppText {
                        x: attemptRow.width * 0.4
                        anchors.verticalCenter: parent.verticalCenter
                        text: attemptRow.modelData.tx
                        kind: TextKind.Mono
                    }
                    AppText {
                        x: attemptRow.width * 0.6
                        anchors.verticalCenter: parent.verticalCenter
                        text: attemptRow.modelData.rx
                        kind: TextKind.Mono
                    }
                    Rectangle {
                        x: attemptRow.width * 0.8
                        anchors.verticalCenter: parent.verticalCenter
                        width: badge.implicitWidth + 16
                        height: badge.implicitHeight + 6
                        radius: height / 2
                        color: "transparent"
                        border.color: attemptRow.modelData.passed ? Theme.success : Theme.danger
                        AppText {
                            id: badge
                            anchors.centerIn: parent
                            text: attemptRow.modelData.passed ? "Aprovado" : "Reprovado"
                            kind: TextKind.Caption
                            color: attemptRow.modelData.passed ? Theme.success : Theme.danger
                        }
                    }
                }
            }
        }

        AppText {
            width: parent.width
            kind: TextKind.Caption
            color: Theme.textFaint
            text: "Formato baseado nas instruções publicadas para a prova de telegrafia de radioamador. Este simulado não substitui o exame nem a habilitação emitidos pela Anatel. As frases foram escritas para o Ritmora."
        }
    }
}

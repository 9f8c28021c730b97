pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Online

// The monthly question, over every screen while the survey says it is due: a score from 0 to
// 10, an optional comment, then a short thanks before the answer is stored.
Rectangle {
    id: dialog

    required property LearnerStateBridge learner
    required property OnlineServices online

    visible: online.surveyVisible
    width: 520
    height: body.implicitHeight + 56
    radius: 18
    color: Theme.surfaceRaised
    border.color: Theme.borderStrong
    Accessible.role: Accessible.Dialog
    Accessible.name: "Sua opinião"

    // "Agora não": the question comes back another day.
    function putOff() {
        if (!prompt.submitted)
            prompt.dismiss()
    }

    SurveyPrompt {
        id: prompt
        learner: dialog.learner
        online: dialog.online
    }

    Announcer { id: announcer }
    onVisibleChanged: if (visible) announcer.say(prompt.question)

    Column {
        id: body
        x: 28
        y: 28
        width: dialog.width - 56
        spacing: 16

        Column {
            width: parent.width
            spacing: 16
            visible: !prompt.submitted

            Item {
                width: parent.width
                height: 32
                AppText { kind: TextKind.Label; color: Theme.amber; text: "Sua opinião" }
                AppButton {
                    anchors.right: parent.right
                    iconOnly: true
                    iconName: "close"
                    look: ButtonLook.Ghost
                    text: "Agora não"
                    onClicked: prompt.dismiss()
                }
            }
            AppText {
                width: parent.width
                kind: TextKind.Heading
                wrapMode: Text.WordWrap
                text: prompt.question
            }
            Row {
                id: scores
                spacing: 6
                Accessible.role: Accessible.Grouping
                Accessible.name: "Nota de 0 a 10"
                Repeater {
                    model: 11
                    delegate: ScoreButton {
                        required property int index
                        width: Math.floor((body.width - 10 * scores.spacing) / 11)
                        text: String(index)
                        category: prompt.categoryOf(index)
                        checked: prompt.score === index
                        onClicked: prompt.score = index
                    }
                }
            }
            Item {
                width: parent.width
                height: 20
                AppText { kind: TextKind.Caption; text: "Nada provável" }
                AppText { anchors.right: parent.right; kind: TextKind.Caption; text: "Com certeza" }
            }
            AppText {
                visible: prompt.followUp !== ""
                width: parent.width
                textFormat: Text.StyledText
                text: prompt.followUp + " <font color='" + Theme.textMuted + "'>(opcional)</font>"
            }
            AppTextArea {
                id: comment
                visible: prompt.followUp !== ""
                width: parent.width
                height: 84
                minimumHeight: 84
                padding: 12
                maximumLength: 1000
                label: prompt.followUp
                onTextChanged: prompt.comment = text
            }
            Row {
                spacing: 12
                AppButton {
                    text: "Enviar"
                    enabled: prompt.score >= 0
                    enterPriority: 2
                    onClicked: prompt.submit()
                }
                AppButton { text: "Agora não"; look: ButtonLook.Secondary; onClicked: prompt.dismiss() }
            }
            AppText { kind: TextKind.Caption; text: "Uma pergunta por mês, no máximo." }
        }

        Column {
            width: parent.width
            spacing: 10
            visible: prompt.submitted
            onVisibleChanged: if (visible) announcer.say(prompt.thanks)
            AppText { kind: TextKind.Mono; color: Theme.amber; text: "TU 73" }
            AppText { kind: TextKind.Heading; text: prompt.thanks }
            AppText { text: "Sua resposta ajuda a melhorar o Ritmora." }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.DrillWidgets
import Ritmora.Drills

// The listening drill of a block: an item is played and the learner picks what was heard, by
// pointer, by the choice's key (its letter, or its digit for numbers) or by its position 1 to
// 4; Space replays. Beside it the tally, the listening goals and, once every item of the block
// is heard, the way on to sending.
FocusScope {
    id: quiz

    required property LearnerStateBridge learner
    required property AudioEngine audio
    property string stageId
    property int blockIndex
    // Whether the drill's screen is on view: hidden, it is closed, silent and takes no answer.
    property bool active: true

    signal next()

    implicitWidth: 960
    implicitHeight: Math.max(leftColumn.implicitHeight, side.implicitHeight)

    Keys.onPressed: event => {
        const typed = event.key === Qt.Key_Space ? " " : event.text
        if (quizModel.key(typed))
            event.accepted = true
    }

    ListenQuizViewModel {
        id: quizModel
        learner: quiz.learner
        stageId: quiz.stageId
        blockIndex: quiz.blockIndex
        player: player
        active: quiz.active
        onResultShown: announcer.say(quizModel.spokenResult)
    }

    // Copying by ear: the items go through the band conditions the learner chose.
    TextPlayer {
        id: player
        engine: quiz.audio
        throughBand: true
    }

    Announcer { id: announcer }

    Column {
        id: leftColumn
        anchors.left: parent.left
        anchors.right: side.left
        anchors.rightMargin: 24
        spacing: 24

        Panel {
            id: card
            width: parent.width
            title: ""
            spacing: 22

            // Before the first item.
            Column {
                width: parent.width
                spacing: 16
                visible: !quizModel.started

                AppText { text: "O que você ouviu?"; kind: TextKind.Heading; font.pixelSize: 24 }
                AppText {
                    width: parent.width
                    text: "Vou tocar um item. Escolha a resposta — teclas 1 a 4 também funcionam."
                    kind: TextKind.Lead
                }
                AppButton {
                    objectName: "startButton"
                    text: "Começar"
                    keyHint: "Enter"
                    enterPriority: 1
                    onClicked: {
                        quiz.forceActiveFocus()
                        quizModel.start()
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 22
                visible: quizModel.started

                Row {
                    spacing: 14
                    ListeningBars {
                        anchors.verticalCenter: parent.verticalCenter
                        on: quiz.audio.toneLamp
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "O que você ouviu?"
                        kind: TextKind.Heading
                        font.pixelSize: 22
                    }
                }

                // What it was, once answered. Its room is kept while it is hidden, so that the
                // choices below stay where they are when the answer shows.
                Column {
                    objectName: "feedback"
                    width: parent.width
                    spacing: 12

                    Item {
                        width: parent.width
                        height: shownItem.implicitHeight
                        AppText {
                            id: shownItem
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: quizModel.answered
                            text: quizModel.itemShown
                            kind: TextKind.Mono
                            font.pixelSize: 48
                            font.weight: Font.Bold
                            color: Theme.text
                        }
                    }
                    Item {
                        width: parent.width
                        // A glyph row is one glyph unit high, whichever its characters.
                        height: Theme.glyphUnit(GlyphSize.Medium)
                        GlyphRow {
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: quizModel.answered
                            text: quizModel.itemText
                        }
                    }
                    Item {
                        width: parent.width
                        height: meaningText.implicitHeight
                        AppText {
                            id: meaningText
                            width: parent.width
                            visible: quizModel.answered
                            horizontalAlignment: Text.AlignHCenter
                            text: quizModel.meaning
                            kind: TextKind.Body
                            color: Theme.textMuted
                        }
                    }
                }

                Flow {
                    width: parent.width
                    spacing: 12

                    Repeater {
                        model: quizModel.choices.length

                        delegate: AppButton {
                            id: choice
                            required property int index
                            readonly property int state_: quizModel.choiceStates[index] ?? ChoiceState.Open

                            objectName: "choice" + index
                            width: Math.max(120, implicitWidth)
                            height: 64
                            look: ButtonLook.Secondary
                            text: quizModel.choiceLabels[index] ?? ""
                            keyHint: quizModel.choiceHints[index] ?? ""
                            opacity: state_ === ChoiceState.Faded ? 0.4 : 1
                            Accessible.description: state_ === ChoiceState.Right ? "Resposta certa"
                                                    : state_ === ChoiceState.Wrong ? "Sua resposta, errada" : ""
                            onClicked: quizModel.answer(index)

                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.radius
                                color: "transparent"
                                border.width: 2
                                border.color: choice.state_ === ChoiceState.Right ? Theme.success : Theme.danger
                                visible: choice.state_ === ChoiceState.Right || choice.state_ === ChoiceState.Wrong
                                Accessible.ignored: true
                            }
                        }
                    }
                }

                Row {
                    spacing: 12
                    AppButton {
                        text: "Próximo"
                        keyHint: "Enter"
                        enterPriority: 1
                        onClicked: quizModel.next()
                    }
                    AppButton {
                        text: "Repetir"
                        look: ButtonLook.Secondary
                        keyHint: "espaço"
                        onClicked: quizModel.replay()
                    }
                }
            }
        }

        BandConditionsPanel {
            objectName: "bandPanel"
            width: parent.width
            learner: quiz.learner
            audio: quiz.audio
            samplesAllowed: !player.playing
        }
    }

    Column {
        id: side
        anchors.right: parent.right
        width: 300
        spacing: 18

        StatTile {
            width: parent.width
            label: "Acertos"
            value: quizModel.right + " / " + quizModel.answers
        }

        GoalPanel {
            width: parent.width
            learner: quiz.learner
            stageId: quiz.stageId
            items: quizModel.blockItems
            direction: "rx"
        }

        AppButton {
            objectName: "nowSend"
            visible: quizModel.allHeard
            width: parent.width
            text: "Agora transmita"
            keyHint: "Enter"
            enterPriority: 1
            onClicked: quiz.next()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Decoder
import Ritmora.Drills
import Ritmora.DrillWidgets

// The block practice: words, number groups or phrases made only of what is known, copied by
// ear and typed, or sent on the paddle. It feeds the character statistics, not the goals.
FocusScope {
    id: practice

    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property KeyingTimeline keyingTimeline
    property string stageId
    property int blockIndex
    // Whether the practice's screen is on view: hidden, it is closed, silent and takes nothing.
    property bool active: true

    implicitWidth: 960
    implicitHeight: top.height + 20 + Math.max(card.implicitHeight, side.implicitHeight)
                    + (tape.visible ? 24 + tape.height : 0)

    BlockPracticeViewModel {
        id: practiceModel
        learner: practice.learner
        engine: practice.audio
        stageId: practice.stageId
        blockIndex: practice.blockIndex
        player: player
        active: practice.active
        onEntryPlayed: answerField.forceActiveFocus()
        onResultShown: ok => announcer.say(practiceModel.mode === BlockPracticeMode.Copiar
                                           ? practiceModel.spokenResult
                                           : practiceModel.sendResultText)
    }

    TextPlayer {
        id: player
        engine: practice.audio
    }

    Announcer { id: announcer }

    Row {
        id: top
        width: parent.width
        spacing: 24

        SegmentedChoice {
            objectName: "modeChoice"
            width: 440
            label: "Modo da prática"
            value: practiceModel.mode
            options: [SegmentOptions.of(BlockPracticeMode.Copiar, "Copiar de ouvido"),
                      SegmentOptions.of(BlockPracticeMode.Transmitir, "Transmitir com o paddle")]
            onActivated: value => practiceModel.mode = value
        }

        Flow {
            id: known
            width: parent.width - 440 - 24
            spacing: 6
            Accessible.role: Accessible.List
            Accessible.name: "O que você já conhece neste capítulo"

            Repeater {
                model: practiceModel.knownItems

                delegate: Rectangle {
                    id: chip
                    required property string modelData
                    readonly property bool fresh: practiceModel.isNew(modelData)
                    width: chipText.implicitWidth + 16
                    height: 26
                    radius: 6
                    color: fresh ? Theme.alpha(Theme.amber, 0.16) : Theme.surfaceRaised
                    border.color: fresh ? Theme.amber : Theme.border
                    Accessible.role: Accessible.ListItem
                    Accessible.name: DrillText.shown(modelData) + (fresh ? ", novo" : "")

                    AppText {
                        id: chipText
                        anchors.centerIn: parent
                        text: DrillText.shown(chip.modelData)
                        kind: TextKind.Mono
                        font.pixelSize: 13
                        color: chip.fresh ? Theme.amber : Theme.textMuted
                        Accessible.ignored: true
                    }
                }
            }

            HoverHandler { id: knownHover }
            HoverTip {
                shown: knownHover.hovered
                text: "O que você já conhece neste capítulo"
            }
        }
    }

    Panel {
        id: card
        anchors.top: top.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: side.left
        anchors.rightMargin: 24
        spacing: 18

        // Copy mode, before the first entry.
        Column {
            width: parent.width
            spacing: 16
            visible: practiceModel.mode === BlockPracticeMode.Copiar && practiceModel.entry.length === 0

            AppText { text: practiceModel.question; kind: TextKind.Heading; font.pixelSize: 22 }
            AppText { width: parent.width; text: practiceModel.intro; kind: TextKind.Lead }
            AppButton {
                text: "Começar"
                keyHint: "Enter"
                enterPriority: 1
                onClicked: practiceModel.start()
            }
        }

        // Copy mode, with an entry.
        Column {
            width: parent.width
            spacing: 16
            visible: practiceModel.mode === BlockPracticeMode.Copiar && practiceModel.entry.length > 0

            Row {
                spacing: 14
                ListeningBars {
                    anchors.verticalCenter: parent.verticalCenter
                    on: practice.audio.toneLamp
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !practiceModel.checked
                    text: practiceModel.question
                    kind: TextKind.Heading
                    font.pixelSize: 20
                }
            }

            Row {
                width: parent.width
                spacing: 12

                AppTextField {
                    id: answerField
                    objectName: "answerField"
                    width: parent.width - submit.width - again.width - 24
                    height: 52
                    monospace: true
                    label: "Sua resposta"
                    placeholderText: "Digite o que ouviu"
                    readOnly: practiceModel.checked
                    verdict: !practiceModel.checked ? AppTextField.Unjudged
                             : practiceModel.lastRight ? AppTextField.Correct : AppTextField.Incorrect
                    text: practiceModel.answer
                    onTextEdited: {
                        practiceModel.answer = text
                        if (text !== practiceModel.answer)
                            text = practiceModel.answer
                    }
                    Keys.onReturnPressed: practiceModel.submit()
                    Keys.onEnterPressed: practiceModel.submit()
                }

                AppButton {
                    id: submit
                    height: 52
                    text: practiceModel.submitLabel
                    keyHint: "↵"
                    onClicked: practiceModel.submit()
                }

                AppButton {
                    id: again
                    height: 52
                    look: ButtonLook.Secondary
                    text: "Ouvir de novo"
                    onClicked: {
                        practiceModel.replay()
                        answerField.forceActiveFocus()
                    }
                }
            }

            // The check.
            Column {
                objectName: "checkedCard"
                width: parent.width
                spacing: 12
                visible: practiceModel.checked

                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: DrillText.shown(practiceModel.entry)
                    kind: TextKind.Mono
                    font.pixelSize: practiceModel.entry.length > 12 ? 24
                                    : practiceModel.entry.length > 7 ? 32 : 44
                    font.weight: Font.Bold
                    color: practiceModel.lastRight ? Theme.success : Theme.danger
                }
                GlyphRow {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: practiceModel.entry
                }
                Flow {
                    width: parent.width
                    spacing: 4
                    Accessible.role: Accessible.List
                    Accessible.name: "Comparação"

                    Repeater {
                        model: practiceModel.diff

                        delegate: Rectangle {
                            id: diffCell
                            required property blockDiffCell modelData
                            readonly property int mark: modelData.mark
                            width: Math.max(30, diffText.implicitWidth + 12)
                            height: 52
                            radius: 6
                            color: mark === CopyMark.Ok ? Theme.alpha(Theme.success, 0.12)
                                   : mark === CopyMark.Wrong ? Theme.alpha(Theme.danger, 0.14)
                                   : Theme.surfaceRaised
                            border.color: mark === CopyMark.Ok ? Theme.success
                                          : mark === CopyMark.Wrong ? Theme.danger
                                          : mark === CopyMark.Missing ? Theme.amber : Theme.textFaint
                            border.width: 1
                            Accessible.role: Accessible.ListItem
                            Accessible.name: {
                                const shown = modelData.text === " " ? "espaço" : modelData.text
                                switch (mark) {
                                case CopyMark.Ok: return shown + ", certo"
                                case CopyMark.Wrong: return shown + ", errado: você escreveu " + modelData.got
                                case CopyMark.Missing: return shown + ", faltou"
                                default: return shown + ", sobrou"
                                }
                            }

                            AppText {
                                id: diffText
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 6
                                text: diffCell.modelData.text === " " ? "·" : diffCell.modelData.text
                                kind: TextKind.Mono
                                font.pixelSize: 18
                                font.strikeout: diffCell.mark === CopyMark.Extra
                                color: diffCell.mark === CopyMark.Missing ? Theme.amber : Theme.text
                                Accessible.ignored: true
                            }
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 3
                                visible: diffCell.mark === CopyMark.Wrong
                                text: diffCell.modelData.got
                                kind: TextKind.Mono
                                font.pixelSize: 12
                                color: Theme.danger
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }

        // Send mode.
        Column {
            width: parent.width
            spacing: 16
            visible: practiceModel.mode === BlockPracticeMode.Transmitir

            AppText { text: "Transmita com o paddle"; kind: TextKind.Heading; font.pixelSize: 22 }
            AppText {
                width: parent.width
                text: "Caractere por caractere. O espaço entre eles é o que separa um do outro."
                kind: TextKind.Lead
            }
            Row {
                spacing: 14
                AppButton {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Modelo"
                    look: ButtonLook.Secondary
                    iconName: "play"
                    onClicked: practiceModel.model()
                }
                Switch {
                    anchors.verticalCenter: parent.verticalCenter
                    label: "Mostrar código"
                    on: practiceModel.showGuide
                    onActivated: on => practiceModel.showGuide = on
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Código"
                    kind: TextKind.Label
                    Accessible.ignored: true
                }
            }

            // A target of its own for every entry.
            Repeater {
                model: practiceModel.mode === BlockPracticeMode.Transmitir && practiceModel.entry.length > 0
                       ? [practiceModel.entry] : []

                delegate: SendTarget {
                    required property string modelData
                    objectName: "sendTarget"
                    width: parent.width
                    attempt: practiceModel.target
                    showGuide: practiceModel.showGuide
                    size: GlyphSize.ExtraLarge
                    focus: true
                }
            }

            AppText {
                objectName: "sendResult"
                visible: practiceModel.hasSendResult
                text: practiceModel.sendResultText
                kind: TextKind.Body
                color: practiceModel.sendSucceeded ? Theme.success : Theme.text
            }
        }
    }

    Column {
        id: side
        anchors.top: top.bottom
        anchors.topMargin: 20
        anchors.right: parent.right
        width: 300
        spacing: 18

        StatTile {
            width: parent.width
            label: "Acertos"
            value: practiceModel.right + " / " + practiceModel.answers
        }

        Panel {
            width: parent.width
            title: practiceModel.whyHeading
            padding: 22
            spacing: 10
            AppText { width: parent.width; text: practiceModel.why; kind: TextKind.Caption }
            AppText { width: parent.width; text: practiceModel.countLine; kind: TextKind.Caption; color: Theme.textFaint }
        }
    }

    KeyingTape {
        id: tape
        visible: practiceModel.mode === BlockPracticeMode.Transmitir
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        timeline: practice.keyingTimeline
        keyerWpm: practiceModel.keyerWpm
        label: "Seu manipulado"
    }
}

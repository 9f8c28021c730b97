pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse
import Ritmora.Audio
import Ritmora.Setup

// The welcome's first step: who the learner is on the air. The callsign (or, without a
// licence yet, the name) is spelled in Morse as it is typed and can be heard.
Column {
    id: step

    required property OnboardingViewModel viewModel
    required property TextPlayer player

    readonly property alias callsignField: callsignField
    readonly property alias nameField: nameField
    readonly property alias continueButton: continueButton

    // Puts the keyboard focus in the field the learner fills first.
    function focusEntry() {
        if (viewModel.noCallsign)
            nameField.forceActiveFocus()
        else
            callsignField.forceActiveFocus()
    }

    // Enter in a field goes on when the learner may.
    function continueFromField() {
        if (viewModel.canContinue)
            viewModel.continueToPaddleTest()
    }

    spacing: 0

    AppText {
        width: parent.width
        text: "Bem-vindo ao shack"
        kind: TextKind.Eyebrow
        bottomPadding: 14
    }

    AppText {
        width: parent.width
        text: "Vamos aprender CW<br><font color=\"" + Theme.amber + "\">do zero, no seu ritmo.</font>"
        textFormat: Text.StyledText
        kind: TextKind.Title
        font.pixelSize: 42
    }

    AppText {
        width: parent.width
        text: step.viewModel.lead
        kind: TextKind.Lead
        font.pixelSize: 16
        topPadding: 16
        bottomPadding: 28
    }

    // The no-callsign switch with its explanation; the whole box toggles it.
    Rectangle {
        width: parent.width
        height: switchRow.implicitHeight + 32
        radius: Theme.radius + 2
        color: step.viewModel.noCallsign ? Theme.alpha(Theme.amber, 0.07) : Theme.alpha(Theme.white, 0.025)
        border.color: step.viewModel.noCallsign ? Theme.alpha(Theme.amber, 0.30) : Theme.border

        Behavior on color {
            ColorAnimation { duration: 160 }
        }

        TapHandler {
            onTapped: step.viewModel.noCallsign = !step.viewModel.noCallsign
        }

        Row {
            id: switchRow
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 36
            spacing: 16

            Switch {
                id: noCallsignSwitch
                objectName: "noCallsignSwitch"
                anchors.verticalCenter: parent.verticalCenter
                label: "Ainda não tenho indicativo"
                on: step.viewModel.noCallsign
                Accessible.description: note.text
                onActivated: (on) => step.viewModel.noCallsign = on
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - noCallsignSwitch.width - parent.spacing
                spacing: 3

                AppText {
                    width: parent.width
                    text: "Ainda não tenho indicativo"
                    kind: TextKind.Label
                    Accessible.ignored: true
                }
                AppText {
                    id: note
                    width: parent.width
                    text: "Sem problema: você aprende com o seu nome e coloca o indicativo depois, em Ajustes."
                    kind: TextKind.Caption
                    Accessible.ignored: true
                }
            }
        }
    }

    Item {
        width: 1
        height: 26
    }

    // The callsign, only while the switch is off.
    Column {
        width: parent.width
        visible: !step.viewModel.noCallsign
        spacing: 10
        bottomPadding: 22

        AppText {
            text: "Seu indicativo"
            kind: TextKind.Label
            Accessible.ignored: true
        }

        AppTextField {
            id: callsignField
            objectName: "callsignField"
            width: parent.width
            implicitHeight: 56
            monospace: true
            font.pixelSize: 22
            font.letterSpacing: 3
            label: "Seu indicativo"
            placeholderText: "QQ4ZTK"
            maximumLength: step.viewModel.callsignMaxLength
            text: step.viewModel.callsign
            onTextEdited: {
                const cursor = step.viewModel.filteredCursor(text, cursorPosition)
                step.viewModel.callsign = text
                if (text !== step.viewModel.callsign) {
                    text = step.viewModel.callsign
                    cursorPosition = cursor
                }
            }
            onAccepted: step.continueFromField()
        }
    }

    Column {
        width: parent.width
        spacing: 10

        Row {
            AppText {
                text: "Seu nome "
                kind: TextKind.Label
                Accessible.ignored: true
            }
            AppText {
                visible: !step.viewModel.noCallsign
                text: "(opcional)"
                kind: TextKind.Label
                color: Theme.textFaint
                font.weight: Font.Normal
                Accessible.ignored: true
            }
        }

        AppTextField {
            id: nameField
            objectName: "nameField"
            width: parent.width
            label: step.viewModel.noCallsign ? "Seu nome" : "Seu nome (opcional)"
            placeholderText: "Como os colegas te chamam no ar"
            text: step.viewModel.name
            onTextEdited: step.viewModel.name = text
            onAccepted: step.continueFromField()
        }
    }

    // The preview: one tile per character, its pattern popping in as it is typed; the tile
    // sounding now is lit while the preview plays. It opens below the fields with the first
    // character and closes again when the text is cleared.
    Item {
        id: preview
        objectName: "preview"
        readonly property bool shown: step.viewModel.tiles.count > 0

        width: parent.width
        height: shown ? tileFlow.implicitHeight + 26 : 0
        opacity: shown ? 1 : 0
        Accessible.role: Accessible.Grouping
        Accessible.name: step.viewModel.previewText.length > 0
                         ? "Em Morse: " + step.viewModel.previewText : "Em Morse"

        Behavior on height {
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }
        Behavior on opacity {
            NumberAnimation { duration: 180 }
        }

        Flow {
            id: tileFlow
            y: 24
            width: parent.width
            spacing: 8

            Repeater {
                model: step.viewModel.tiles

                delegate: Rectangle {
                    id: tile

                    required property int index
                    required property string token
                    required property string pattern
                    required property string spoken
                    readonly property bool sounding: step.player.playing && step.player.mark === index

                    objectName: "previewTile"
                    width: Math.max(48, glyph.implicitWidth + 22)
                    height: 70
                    radius: Theme.radius
                    color: sounding ? Theme.alpha(Theme.amber, 0.12) : Theme.surfaceRaised
                    border.color: sounding ? Theme.alpha(Theme.amber, 0.55) : Theme.border
                    Accessible.role: Accessible.StaticText
                    Accessible.name: spoken

                    Behavior on color {
                        ColorAnimation { duration: 90 }
                    }

                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 11
                        text: tile.token
                        kind: TextKind.Mono
                        font.pixelSize: 22
                        font.weight: Font.Bold
                        color: tile.sounding ? Theme.amber : Theme.text
                        Accessible.ignored: true
                    }

                    PatternGlyph {
                        id: glyph
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 14
                        code: tile.pattern
                        size: GlyphSize.Small
                        animate: true
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    Item {
        width: 1
        height: 28
    }

    // The actions: hear the preview, the note on what is missing, go on.
    Item {
        width: parent.width
        height: Math.max(listenButton.implicitHeight, noteText.implicitHeight)

        AppButton {
            id: listenButton
            objectName: "listenButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            look: ButtonLook.Secondary
            text: "Ouvir"
            iconName: "sound"
            enabled: step.viewModel.canContinue
            onClicked: step.player.play(step.viewModel.previewText)
        }

        ListeningBars {
            anchors.left: listenButton.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: step.player.playing
            on: step.player.playing
        }

        AppText {
            id: noteText
            objectName: "note"
            anchors.left: listenButton.right
            anchors.right: continueButton.left
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0 && !step.player.playing
            text: step.viewModel.note
            kind: TextKind.Caption
            color: Theme.amber
            opacity: 0.9
        }

        AppButton {
            id: continueButton
            objectName: "continueButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Continuar"
            iconName: "arrowRight"
            iconAfter: true
            keyHint: "Enter"
            enterPriority: 1
            enabled: step.viewModel.canContinue
            onClicked: step.viewModel.continueToPaddleTest()
        }
    }
}

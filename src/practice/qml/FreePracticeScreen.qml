pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse
import Ritmora.State
import Ritmora.Audio
import Ritmora.Decoder
import Ritmora.DrillWidgets
import Ritmora.Practice

// Free practice ("livre"): whatever is keyed on the paddle is decoded live and printed like a
// teleprinter; characters may be typed too. What was sent can be heard, looped or saved as a
// sound file. Nothing is recorded. The frame sets the width and scrolls the whole height.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true
    required property AudioEngine audio
    required property KeyingTimeline keyingTimeline
    property DownloadSaver downloads: null

    readonly property alias viewModel: vm
    readonly property alias typingField: field

    implicitHeight: content.y + content.height + Theme.pageMargin

    FreePracticeViewModel {
        id: vm
        learner: screen.learner
        audio: screen.audio
        downloads: screen.downloads
        keyingTimeline: screen.keyingTimeline
        active: screen.shown
        fieldFocused: field.activeFocus
        onSaveChanged: if (saveNote.length > 0) announcer.say(saveNote)
    }

    Announcer { id: announcer }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(Theme.contentMaxWidth, screen.width - 2 * Theme.pageMargin))
        spacing: 24

        ScreenHeader {
            width: parent.width
            eyebrow: "Prática livre"
            title: "Manipule <font color=\"" + Theme.amber + "\">à vontade</font>"
            lead: vm.lead
            leadFormat: Text.PlainText
            leadWidth: 560

            Row {
                spacing: 10
                AppButton {
                    id: replayButton
                    objectName: "replayButton"
                    look: ButtonLook.Secondary
                    text: vm.replaying ? "Parar" : "Ouvir o que enviei"
                    iconName: vm.replaying ? "stop" : "play"
                    enabled: vm.replaying || vm.canReplay
                    onClicked: vm.toggleReplay()
                }
                AppButton {
                    id: loopButton
                    objectName: "loopButton"
                    look: vm.looping ? ButtonLook.Primary : ButtonLook.Secondary
                    text: vm.looping ? "Parar loop" : "Tocar em loop"
                    iconName: vm.looping ? "stop" : "refresh"
                    enabled: vm.canLoop
                    Accessible.description: "Toca o texto da fita sem parar, com 3 segundos de pausa entre as repetições"
                    onClicked: vm.toggleLoop()
                    HoverHandler { id: loopHover }
                    HoverTip {
                        text: "Toca o texto da fita sem parar, com 3 segundos de pausa entre as repetições"
                        shown: loopHover.hovered || loopButton.visualFocus
                        instant: loopButton.visualFocus
                    }
                }
                AppButton {
                    objectName: "clearButton"
                    look: ButtonLook.Ghost
                    text: "Limpar"
                    iconName: "trash"
                    onClicked: vm.clear()
                }
            }
        }

        KeyingTape {
            objectName: "liveTape"
            width: parent.width
            height: 170
            timeline: screen.keyingTimeline
            keyerWpm: vm.keyerWpm
            seconds: 7
            label: "Fita ao vivo"
        }

        Item {
            id: columns
            readonly property bool wide: width >= 860
            readonly property real gap: 24
            readonly property real sideWidth: wide ? 420 : width
            width: parent.width
            height: wide ? Math.max(mainColumn.height, side.height) : side.y + side.height

            Column {
                id: mainColumn
                width: columns.wide ? columns.width - columns.sideWidth - columns.gap : columns.width
                spacing: 16

                Teleprinter {
                    id: teleprinter
                    objectName: "teleprinter"
                    width: parent.width
                    viewModel: vm
                }

                // The typing bar.
                Rectangle {
                    width: parent.width
                    height: typingRow.height + 24
                    radius: Theme.radius
                    color: Theme.surface
                    border.color: Theme.border

                    Row {
                        id: typingRow
                        x: 14
                        y: 12
                        width: parent.width - 28
                        spacing: 14

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "telegraphKey"
                            color: field.activeFocus ? Theme.amber : Theme.textMuted
                            size: 22
                        }
                        AppTextField {
                            id: field
                            objectName: "typingField"
                            keyByKey: true
                            monospace: true
                            font.pixelSize: 18
                            font.weight: Font.Normal
                            font.letterSpacing: 0
                            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                                              | Qt.ImhPreferUppercase
                            label: "Digitar letras e palavras"
                            width: parent.width - 36 - hint.width - 2 * parent.spacing
                            placeholderText: "Digite letras e palavras aqui"
                            onTyped: (character) => vm.typeCharacter(character)
                            onWordEnded: vm.typeSpace()
                            onErased: vm.erase()
                            onPasted: (text) => vm.typeText(text)
                        }
                        AppText {
                            id: hint
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(260, typingRow.width * 0.35)
                            kind: TextKind.Caption
                            wrapMode: Text.WordWrap
                            text: field.activeFocus ? "Espaço ou Enter toca a palavra · Esc volta ao paddle"
                                                    : "Clique para digitar pelo teclado"
                        }
                    }
                }

                // The suggestions.
                Flow {
                    width: parent.width
                    spacing: 10
                    AppText {
                        height: 34
                        verticalAlignment: Text.AlignVCenter
                        text: "Sugestões:"
                        kind: TextKind.Label
                    }
                    Repeater {
                        model: vm.suggestions
                        delegate: Rectangle {
                            id: badge
                            required property suggestionBadge modelData
                            width: badgeText.implicitWidth + 24
                            height: 34
                            radius: 17
                            color: Theme.surfaceRaised
                            border.color: Theme.border
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.text + ": " + modelData.tooltip
                            AppText {
                                id: badgeText
                                anchors.centerIn: parent
                                text: badge.modelData.text
                                kind: TextKind.Mono
                                font.pixelSize: 15
                                color: Theme.amber
                                Accessible.ignored: true
                            }
                            HoverHandler { id: badgeHover }
                            HoverTip {
                                text: badge.modelData.tooltip
                                shown: badgeHover.hovered
                            }
                        }
                    }
                }

                // Saving what was sent.
                Row {
                    spacing: 14
                    AppButton {
                        id: saveButton
                        objectName: "saveAudioButton"
                        look: ButtonLook.Secondary
                        compact: true
                        text: "Salvar áudio"
                        iconName: "download"
                        enabled: vm.canSave
                        Accessible.description: "Salva o que foi enviado como arquivo WAV na pasta Downloads"
                        onClicked: vm.saveAudio()
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: vm.saveNote.length > 0
                        text: vm.saveNote
                        kind: TextKind.Caption
                        color: vm.saveFailed ? Theme.danger : Theme.success
                    }
                }
            }

            Column {
                id: side
                x: columns.wide ? mainColumn.width + columns.gap : 0
                y: columns.wide ? 0 : mainColumn.height + columns.gap
                width: columns.sideWidth
                spacing: 16

                Panel {
                    objectName: "formingPanel"
                    width: parent.width
                    title: vm.formingTitle
                    Item {
                        width: parent.width
                        height: 56
                        PatternGlyph {
                            anchors.centerIn: parent
                            visible: vm.formingPattern.length > 0
                            code: vm.formingPattern
                            size: GlyphSize.Large
                            animate: true
                        }
                        AppText {
                            anchors.centerIn: parent
                            visible: vm.formingPattern.length === 0
                            text: "—"
                            kind: TextKind.Mono
                            font.pixelSize: 28
                            color: Theme.textFaint
                        }
                    }
                    AppText {
                        width: parent.width
                        visible: vm.formingCaption.length > 0
                        horizontalAlignment: Text.AlignHCenter
                        text: vm.formingCaption
                        kind: TextKind.Mono
                        color: Theme.textMuted
                    }
                }

                Row {
                    width: parent.width
                    spacing: 10
                    readonly property real tileWidth: (width - 2 * spacing) / 3
                    StatTile {
                        objectName: "charactersTile"
                        width: parent.tileWidth
                        label: "Caracteres"
                        value: String(vm.characters)
                    }
                    StatTile {
                        objectName: "rhythmTile"
                        width: parent.tileWidth
                        label: "Ritmo"
                        value: vm.rhythm
                        unit: vm.rhythmShown ? "PPM" : ""
                        accent: true
                    }
                    StatTile {
                        objectName: "unreadableTile"
                        width: parent.tileWidth
                        label: "Ilegíveis"
                        value: String(vm.unreadable)
                    }
                }

                Panel {
                    width: parent.width
                    Slider {
                        objectName: "keyerSpeedSlider"
                        width: parent.width
                        label: "Velocidade do keyer"
                        from: 5
                        to: 40
                        stepSize: 1
                        unit: "PPM"
                        value: vm.keyerWpm
                        onMoved: (value) => vm.setKeyerWpm(value)
                    }
                    Slider {
                        objectName: "charGapSlider"
                        width: parent.width
                        label: "Tolerância do espaço entre letras"
                        from: 1.5
                        to: 3.5
                        stepSize: 0.25
                        unit: "pontos"
                        hint: "Silêncio que fecha uma letra. 3 é o padrão; menor perdoa espaçamento curto."
                        value: vm.charGapUnits
                        onMoved: (value) => vm.setCharGapUnits(value)
                    }
                }
            }
        }

        KeyingRhythmPanel {
            objectName: "freeRhythmPanel"
            width: parent.width
            rhythm: vm.keyingRhythm
        }
    }
}

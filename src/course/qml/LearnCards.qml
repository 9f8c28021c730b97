pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Audio
import Ritmora.Morse
import Ritmora.Controls
import Ritmora.Course

// The `conhecer` phase: one card per item with its patterns, meaning and hint, the
// companions of a letter, "Ouvir de novo" and the repeat-after-me strip (5 right in a row
// master a card). Enter goes to the next card (from the last, out of the phase), the arrows
// move one card and Space plays the item again. cards: the stage screen's card rows.
FocusScope {
    id: cards

    required property AudioEngine audio
    required property TextPlayer player
    property list<stageCard> cards
    property bool autoAdvance: true

    signal next()

    readonly property alias viewModel: deck
    readonly property int goal: 5
    readonly property stageCard card: deck.current
    readonly property list<stageCardToken> tokens: card.tokens

    implicitWidth: 640
    implicitHeight: layout.implicitHeight

    LearnCardsModel {
        id: deck
        cards: cards.cards
        autoAdvance: cards.autoAdvance
        onPlayRequested: (text) => cards.player.play(text)
        onFinished: cards.next()
    }

    // Enter no button took: not auto-repeated, without Meta, Ctrl or Alt.
    function enter(event) {
        const held = event.modifiers & (Qt.MetaModifier | Qt.ControlModifier | Qt.AltModifier)
        if (event.isAutoRepeat || held) {
            event.accepted = false
            return
        }
        event.accepted = true
        deck.forward()
    }
    Keys.onReturnPressed: (event) => enter(event)
    Keys.onEnterPressed: (event) => enter(event)

    // Whatever has the focus on this screen.
    Shortcut {
        sequences: ["Space"]
        enabled: cards.visible
        onActivated: deck.replay()
    }
    Shortcut {
        sequences: ["Right"]
        enabled: cards.visible
        onActivated: deck.step(1)
    }
    Shortcut {
        sequences: ["Left"]
        enabled: cards.visible
        onActivated: deck.step(-1)
    }

    Column {
        id: layout
        width: parent.width
        spacing: 16

        Item {
            width: parent.width
            height: face.implicitHeight

            AppButton {
                id: previous
                anchors.left: parent.left
                anchors.verticalCenter: face.verticalCenter
                look: ButtonLook.Ghost
                iconOnly: true
                iconName: "arrowLeft"
                text: "Anterior"
                enabled: deck.index > 0
                onClicked: deck.step(-1)
            }

            Rectangle {
                id: face
                objectName: "learnCard"
                anchors.left: previous.right
                anchors.right: following.left
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                implicitHeight: faceColumn.implicitHeight + 56
                radius: Theme.radiusLarge
                color: Theme.surface
                border.color: Theme.border

                Accessible.role: Accessible.Grouping
                Accessible.name: "Cartão " + deck.counter + ": " + cards.card.shown

                Column {
                    id: faceColumn
                    x: 28
                    y: 28
                    width: parent.width - 56
                    spacing: 16

                    AppText {
                        kind: TextKind.Eyebrow
                        text: deck.counter
                        color: Theme.textMuted
                    }

                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        kind: TextKind.Mono
                        font.pixelSize: 64
                        font.weight: Font.Bold
                        text: cards.card.shown
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 28

                        Repeater {
                            model: cards.tokens

                            delegate: Rectangle {
                                id: column
                                required property stageCardToken modelData
                                required property int index
                                readonly property bool sounding: cards.player.playing
                                                                 && cards.player.mark === index
                                width: Math.max(glyph.implicitWidth, shownPattern.implicitWidth) + 32
                                height: glyph.implicitHeight + shownPattern.implicitHeight + 40
                                radius: Theme.radius
                                color: sounding ? Theme.alpha(Theme.amber, 0.10) : "transparent"
                                border.color: sounding ? Theme.amber : "transparent"

                                PatternGlyph {
                                    id: glyph
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 14
                                    code: column.modelData.pattern
                                    size: cards.tokens.length <= 2 ? GlyphSize.Large : GlyphSize.Medium
                                    Accessible.name: column.modelData.shown + ": " + column.modelData.spoken
                                }
                                AppText {
                                    id: shownPattern
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    anchors.top: glyph.bottom
                                    anchors.topMargin: 12
                                    kind: TextKind.Mono
                                    color: Theme.textMuted
                                    text: column.modelData.display
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }

                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        kind: TextKind.Lead
                        wrapMode: Text.Wrap
                        text: cards.card.meaning
                    }

                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        visible: text.length > 0
                        wrapMode: Text.Wrap
                        color: Theme.textMuted
                        text: cards.card.hint
                    }

                    RelativesPanel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        letter: cards.card.text
                        onPlayRequested: (character) => cards.player.play(character)
                    }

                    AppButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        look: ButtonLook.Secondary
                        iconName: "sound"
                        text: "Ouvir de novo"
                        keyHint: "espaço"
                        onClicked: deck.replay()
                    }

                    RepeatTry {
                        width: parent.width
                        audio: cards.audio
                        player: cards.player
                        text: cards.card.text
                        goal: cards.goal
                        onMastered: deck.masterCurrent()
                    }
                }
            }

            AppButton {
                id: following
                anchors.right: parent.right
                anchors.verticalCenter: face.verticalCenter
                look: ButtonLook.Ghost
                iconOnly: true
                iconName: "arrowRight"
                text: "Próximo"
                enabled: !deck.last
                // Enter wherever the focus is, even after a click: above the stage's own
                // default buttons while the cards show.
                enterPriority: 3
                onClicked: deck.step(1)
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: deck.count

                delegate: Pressable {
                    id: dot
                    required property int index
                    readonly property bool current: index === deck.index
                    readonly property bool mastered: deck.masteredFlags[index] === true
                    width: 22
                    height: 22
                    text: "Cartão " + (index + 1)
                    Accessible.role: Accessible.Button
                    Accessible.name: "Cartão " + (index + 1) + ": " + (cards.cards[index]?.shown ?? "")
                    Accessible.description: describe([current ? "atual" : "",
                                                      mastered ? "dominado" : ""])
                    onClicked: deck.show(index)

                    background: Item {
                        Rectangle {
                            anchors.centerIn: parent
                            width: dot.current ? 12 : 9
                            height: width
                            radius: width / 2
                            color: dot.mastered ? Theme.success
                                 : dot.current ? Theme.amber : Theme.borderStrong
                        }
                        FocusRing { shown: dot.visualFocus }
                    }
                    contentItem: Item {}
                }
            }
        }

        Item {
            width: parent.width
            height: Math.max(hintLine.implicitHeight, testButton.implicitHeight)

            Row {
                id: hintLine
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    kind: TextKind.Caption
                    text: cards.goal + " certos seguidos avançam · "
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: enterCap.implicitWidth + 12
                    height: 22
                    radius: 5
                    color: "transparent"
                    border.color: Theme.borderStrong
                    AppText {
                        id: enterCap
                        anchors.centerIn: parent
                        kind: TextKind.Mono
                        font.pixelSize: 11
                        text: "Enter"
                    }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    kind: TextKind.Caption
                    text: deck.last ? "teste" : "próximo"
                }
            }

            AppButton {
                id: testButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                look: ButtonLook.Secondary
                iconName: "ear"
                iconAfter: true
                text: "Testar o ouvido"
                // From the last card Enter goes on to the test.
                enterPriority: deck.last ? 3 : 0
                onClicked: cards.next()
            }
        }
    }
}

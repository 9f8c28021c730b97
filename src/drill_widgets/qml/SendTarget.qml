pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse
import Ritmora.DrillWidgets

// The text to send on the paddle, checked character by character as the learner keys it. The
// drill or practice that shows it owns `attempt`, which listens to the paddle and judges in
// C++: each decoded character fills the next position; the error sign or Backspace/Delete
// takes the last one back. Once every position is filled the attempt shows right or wrong,
// locks, and after a moment clears and reports to its owner.
FocusScope {
    id: sendTarget

    required property SendTargetViewModel attempt
    property bool showGuide: false
    // GlyphSize.Large, or GlyphSize.ExtraLarge for the drills' bigger cells.
    property int size: GlyphSize.Large
    readonly property bool locked: sendTarget.attempt.locked

    function erase() {
        sendTarget.attempt.erase()
    }

    readonly property bool extraLarge: size === GlyphSize.ExtraLarge

    implicitWidth: 560
    implicitHeight: layout.implicitHeight + 2 * layout.anchors.margins
    activeFocusOnTab: true

    Accessible.role: Accessible.Grouping
    Accessible.name: "Envie " + DrillText.shown(sendTarget.attempt.text) + " com o paddle"
    Accessible.description: sendTarget.attempt.locked ? sendTarget.attempt.spokenVerdict
                                         : "Backspace ou Delete apagam o último caractere"

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) {
            sendTarget.erase()
            event.accepted = true
        }
    }

    // Wherever the focus is on the screen, after a click too: a text field keeps its own
    // Backspace and Delete.
    Shortcut {
        sequences: ["Backspace", "Delete"]
        enabled: sendTarget.visible && !sendTarget.activeFocus
        onActivated: sendTarget.erase()
    }

    Connections {
        target: sendTarget.attempt
        function onJudged() { announcer.say(sendTarget.attempt.spokenVerdict) }
    }

    Announcer { id: announcer }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.surfaceRaised
        border.color: sendTarget.attempt.verdict === 1 ? Theme.alpha(Theme.success, 0.55)
                      : sendTarget.attempt.verdict === 2 ? Theme.alpha(Theme.danger, 0.55) : Theme.border
        Accessible.ignored: true

        FocusRing {
            shown: sendTarget.activeFocus
            innerRadius: parent.radius
        }
    }

    Column {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 22

        Flow {
            id: cellsFlow
            objectName: "sendCells"
            width: parent.width
            spacing: sendTarget.extraLarge ? 14 : 10

            Repeater {
                model: sendTarget.attempt.cells

                delegate: Item {
                    id: cell
                    required property sendCell modelData
                    readonly property color tint: {
                        switch (modelData.state) {
                        case SendCellState.Right: return Theme.success
                        case SendCellState.Wrong: return Theme.danger
                        case SendCellState.Current: return Theme.amber
                        default: return Theme.text
                        }
                    }

                    width: modelData.space ? (sendTarget.extraLarge ? 28 : 20)
                                           : Math.max(face.implicitWidth + 24, glyph.width + 20,
                                                      sendTarget.extraLarge ? 72 : 56)
                    height: cellColumn.implicitHeight + 20
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.accessibleName
                    Accessible.ignored: modelData.space

                    Rectangle {
                        visible: !cell.modelData.space
                        anchors.fill: parent
                        radius: Theme.radius
                        color: {
                            switch (cell.modelData.state) {
                            case SendCellState.Right: return Theme.alpha(Theme.success, 0.1)
                            case SendCellState.Wrong: return Theme.alpha(Theme.danger, 0.12)
                            case SendCellState.Current: return Theme.alpha(Theme.amber, 0.08)
                            default: return Theme.surface
                            }
                        }
                        border.width: cell.modelData.state === SendCellState.Current ? 2 : 1
                        border.color: cell.modelData.state === SendCellState.Waiting
                                      ? Theme.border : cell.tint
                        Accessible.ignored: true
                    }

                    Column {
                        id: cellColumn
                        visible: !cell.modelData.space
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 10
                        spacing: 8

                        AppText {
                            id: face
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.modelData.text
                            kind: TextKind.Mono
                            font.pixelSize: sendTarget.extraLarge ? 44 : 30
                            font.weight: Font.DemiBold
                            color: cell.modelData.state === SendCellState.Waiting
                                   ? Theme.textMuted : cell.tint
                            Accessible.ignored: true
                        }

                        PatternGlyph {
                            id: glyph
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: sendTarget.showGuide
                            code: cell.modelData.pattern
                            size: GlyphSize.Small
                            dim: cell.modelData.state !== SendCellState.Current
                            Accessible.ignored: true
                        }

                        AppText {
                            objectName: "sentUnder"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: cell.modelData.state === SendCellState.Wrong
                            text: cell.modelData.sent
                            kind: TextKind.Mono
                            font.pixelSize: 14
                            color: Theme.danger
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: Math.max(keying.implicitHeight, eraseHint.implicitHeight)

            Row {
                id: keying
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Manipulando"
                    kind: TextKind.Eyebrow
                    color: Theme.textMuted
                }

                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(pendingGlyph.width, waiting.implicitWidth)
                    height: Math.max(Theme.glyphUnit(GlyphSize.Large), waiting.implicitHeight)

                    PatternGlyph {
                        id: pendingGlyph
                        objectName: "pendingGlyph"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: sendTarget.attempt.pending.length > 0
                        code: sendTarget.attempt.pending
                        size: GlyphSize.Large
                        animate: true
                        Accessible.name: "Manipulando: " + MorseText.spokenPattern(sendTarget.attempt.pending)
                    }

                    AppText {
                        id: waiting
                        anchors.verticalCenter: parent.verticalCenter
                        visible: sendTarget.attempt.pending.length === 0
                        text: "aguardando o paddle…"
                        kind: TextKind.Caption
                        color: Theme.textFaint
                    }
                }
            }

            Row {
                id: eraseHint
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                Accessible.role: Accessible.StaticText
                Accessible.name: "Errou? 8 pontos ou delete apagam"

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Errou? 8 pontos ou "
                    kind: TextKind.Caption
                    Accessible.ignored: true
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: keyName.implicitWidth + 10
                    height: keyName.implicitHeight + 4
                    radius: 4
                    color: Theme.track
                    border.color: Theme.borderStrong
                    Accessible.ignored: true

                    AppText {
                        id: keyName
                        anchors.centerIn: parent
                        text: "delete"
                        kind: TextKind.Mono
                        font.pixelSize: 11
                        color: Theme.textMuted
                        Accessible.ignored: true
                    }
                }

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: " apagam"
                    kind: TextKind.Caption
                    Accessible.ignored: true
                }
            }
        }
    }
}

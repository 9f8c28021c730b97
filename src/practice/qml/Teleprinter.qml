pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Practice

// The teleprinter: what was sent, word by word, each character a button that plays it, with a
// caret after the last word. It scrolls smoothly to its end whenever an entry comes or goes.
Rectangle {
    id: box

    required property FreePracticeViewModel viewModel

    implicitHeight: 240
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.border

    AppText {
        objectName: "teleprinterPlaceholder"
        x: 20
        y: 20
        width: box.width - 40
        visible: box.viewModel.empty
        text: box.viewModel.placeholder
        kind: TextKind.Body
        color: Theme.textMuted
        wrapMode: Text.WordWrap
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 14
        clip: true
        contentWidth: width
        contentHeight: words.height
        visible: !box.viewModel.empty
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: words
            width: flick.width
            spacing: 18

            // One group per word, one button per character: a keyed character adds one
            // delegate, and the others stay as they are. A word is as wide as its characters
            // on one line, and wraps onto more lines only when it is wider than the box.
            Repeater {
                model: box.viewModel.teleprinter
                delegate: Flow {
                    id: word
                    required property TeleprinterWord entries
                    readonly property real naturalWidth: {
                        let total = 0
                        let shown = 0
                        for (let i = 0; i < children.length; ++i) {
                            const entry = children[i]
                            if (entry.visible && entry.implicitWidth > 0) {
                                total += entry.implicitWidth
                                ++shown
                            }
                        }
                        return total + spacing * Math.max(0, shown - 1)
                    }
                    width: Math.min(naturalWidth, words.width)
                    spacing: 2
                    // A group per word, so a reader hears where one word ends.
                    Accessible.role: Accessible.Grouping
                    Accessible.name: "Palavra " + word.entries.text
                    Repeater {
                        model: word.entries
                        delegate: TeleprinterEntry {
                            required property int position
                            onClicked: box.viewModel.playEntry(position)
                        }
                    }
                }
            }

            // The caret, after the last word.
            Rectangle {
                width: 3
                height: 30
                y: 6
                color: Theme.amber
                opacity: box.viewModel.pending.length > 0 ? 1 : 0.7
                Accessible.ignored: true
            }
        }

        NumberAnimation on contentY {
            id: scrolling
            running: false
            duration: 220
            easing.type: Easing.OutCubic
        }
    }

    function scrollToEnd() {
        const end = Math.max(0, flick.contentHeight - flick.height)
        if (Math.abs(flick.contentY - end) < 1)
            return
        scrolling.to = end
        scrolling.restart()
    }

    // An entry came or went; the words grow a line only once they are laid out again.
    property int shownEntries: viewModel.entryCount
    onShownEntriesChanged: scrollToEnd()
    Connections {
        target: flick
        function onContentHeightChanged() { box.scrollToEnd() }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Morse
import Ritmora.Controls
import Ritmora.Course

// The introduction of a lesson: "Lição n de total", its title and idea, then its items in
// pairs, each a button that plays it; a mark joins a pair whose second item is the mirror or
// the reverse of the first. items: the stage screen's card rows.
Panel {
    id: intro

    property int number: 1
    property int total: 1
    property string title: ""
    property string idea: ""
    property list<stageCard> items

    signal playRequested(string text)

    spacing: 14
    Accessible.name: "Lição " + number + " de " + total + ": " + title

    Row {
        spacing: 8
        Icon {
            name: "book"
            size: 16
            color: Theme.amber
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            kind: TextKind.Eyebrow
            color: Theme.amber
            text: "Lição " + intro.number + " de " + intro.total
        }
    }

    AppText {
        kind: TextKind.Heading
        text: intro.title
        width: parent.width
        wrapMode: Text.Wrap
    }

    AppText {
        text: intro.idea
        width: parent.width
        wrapMode: Text.Wrap
        color: Theme.textMuted
        lineHeight: 1.25
    }

    Column {
        width: parent.width
        spacing: 10

        Repeater {
            model: Math.ceil(intro.items.length / 2)

            delegate: Row {
                id: pair
                required property int index
                readonly property stageCard first: intro.items[2 * index]
                readonly property bool paired: 2 * index + 1 < intro.items.length
                // The first again when there is no second, to keep the button's row whole.
                readonly property stageCard second: intro.items[paired ? 2 * index + 1 : 2 * index]
                spacing: 8

                LessonItemButton {
                    row: pair.first
                    width: pair.paired ? (intro.width - 2 * intro.padding - 40) / 2
                                       : intro.width - 2 * intro.padding
                    onClicked: intro.playRequested(pair.first.text)
                }
                Item {
                    visible: pair.paired
                    width: 24
                    height: 52
                    Rectangle {
                        visible: pair.paired && pair.second.linked
                        anchors.centerIn: parent
                        width: 20
                        height: 2
                        radius: 1
                        color: Theme.amber
                        Accessible.ignored: true
                    }
                }
                LessonItemButton {
                    visible: pair.paired
                    row: pair.second
                    width: (intro.width - 2 * intro.padding - 40) / 2
                    onClicked: intro.playRequested(pair.second.text)
                }
            }
        }
    }
}

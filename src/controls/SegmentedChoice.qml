pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// A row of buttons choosing one of several values, like radio buttons. It shows `value` and
// never changes it by itself: activating an option reports the option's value with
// activated(), and the owner decides.
//
// options: the segmentOption rows (a value and its label). label: the accessible name of the whole group.
// Tab reaches the chosen option; the arrow keys move to the next or previous option and
// choose it.
Item {
    id: root

    property var value
    property list<segmentOption> options
    property string label: ""

    readonly property int chosenIndex: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].value === value)
                return i
        return -1
    }

    signal activated(var value)

    function optionAt(index: int): Item {
        return repeater.itemAt(index)
    }

    // Moves to the option `offset` places away (wrapping round), focuses it and chooses it.
    function step(from: int, offset: int) {
        const count = options.length
        if (count === 0)
            return
        const next = ((from + offset) % count + count) % count
        const item = repeater.itemAt(next)
        if (item)
            item.forceActiveFocus(Qt.TabFocusReason)
        if (options[next].value !== value)
            activated(options[next].value)
    }

    readonly property real widestOption: {
        let widest = 0
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth)
        }
        return widest
    }

    implicitWidth: widestOption * options.length + 8
    implicitHeight: 42

    Accessible.role: Accessible.Grouping
    Accessible.name: label

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.border

        // The highlight under the chosen option; it glides to a new choice.
        Rectangle {
            id: highlight
            readonly property real segment: root.options.length > 0 ? row.width / root.options.length : 0
            visible: root.chosenIndex >= 0
            x: row.x + Math.max(0, root.chosenIndex) * segment
            y: row.y
            width: segment
            height: row.height
            radius: Theme.radius - 3
            color: Theme.alpha(Theme.amber, 0.14)
            border.color: Theme.alpha(Theme.amber, 0.45)

            Behavior on x {
                NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
            }
        }

        Row {
            id: row
            anchors.fill: parent
            anchors.margins: 4

            Repeater {
                id: repeater
                model: root.options

                delegate: ChoiceOption {
                    id: option

                    required property segmentOption modelData
                    required property int index

                    width: root.options.length > 0 ? row.width / root.options.length : 0
                    height: row.height
                    text: modelData.label
                    chosen: index === root.chosenIndex
                    // Only the chosen option (or the first, when none is) is a Tab stop; the
                    // arrows move among them.
                    focusPolicy: chosen || (root.chosenIndex < 0 && index === 0) ? Qt.StrongFocus
                                                                                  : Qt.ClickFocus
                    Accessible.description: enabled ? "" : "indisponível"

                    onClicked: root.activated(option.modelData.value)

                    Keys.onLeftPressed: root.step(option.index, -1)
                    Keys.onUpPressed: root.step(option.index, -1)
                    Keys.onRightPressed: root.step(option.index, 1)
                    Keys.onDownPressed: root.step(option.index, 1)
                }
            }
        }
    }
}

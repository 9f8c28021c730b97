import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// A card that groups related content on a screen: a raised surface with a soft border, an
// optional heading, and its children stacked below with the screen's usual spacing. Screens
// lay panels out in columns; a panel grows with its content.
Rectangle {
    id: panel

    property string title: ""
    // Space between the stacked children.
    property real spacing: 18
    property real padding: 28

    default property alias content: stack.data

    implicitWidth: 480
    implicitHeight: stack.implicitHeight + (heading.visible ? heading.implicitHeight + 20 : 0)
                    + 2 * padding
    radius: Theme.radiusLarge
    color: Theme.surface
    border.color: Theme.border

    // Named by its heading unless a screen names it otherwise. An unnamed group says nothing
    // to a reader: its content then stands in the tree alone.
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.ignored: Accessible.name.length === 0

    AppText {
        id: heading
        visible: panel.title.length > 0
        kind: TextKind.Heading
        text: panel.title
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: panel.padding
    }

    Column {
        id: stack
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.visible ? heading.bottom : parent.top
        anchors.leftMargin: panel.padding
        anchors.rightMargin: panel.padding
        anchors.topMargin: heading.visible ? 20 : panel.padding
        spacing: panel.spacing
    }
}

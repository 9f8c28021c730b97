import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// One setting of a panel: its title and optional hint on the left, its control on the right.
// The control carries the meaning for screen readers (give it the title as its name and the
// hint as its description), so the texts here are not read a second time.
Item {
    id: row

    property string title: ""
    property string hint: ""
    default property alias control: slot.data

    width: parent ? parent.width : 0
    implicitHeight: Math.max(texts.implicitHeight, slot.childrenRect.height)

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: slot.left
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        AppText {
            width: parent.width
            text: row.title
            kind: TextKind.Label
            Accessible.ignored: true
        }
        AppText {
            width: parent.width
            visible: row.hint.length > 0
            text: row.hint
            kind: TextKind.Caption
            color: Theme.textFaint
            Accessible.ignored: true
        }
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}

import QtQuick
import Ritmora.Controls

// The head of a screen: a small eyebrow, the title, an optional lead paragraph and an optional
// row of actions on the right, at the foot of the title block.
//
// The title and the lead take styled text (<br>, <b>, <font color>), so that a word of the
// title can carry an accent colour; screen readers get the words without the markup. A title
// or lead that holds the learner's own words (a name, a key) is set plain with titleFormat or
// leadFormat, so those words are shown as typed.
Item {
    id: header

    property string eyebrow: ""
    property string title: ""
    property string lead: ""
    property int titleFormat: Text.StyledText
    property int leadFormat: Text.StyledText
    // The widest the lead paragraph grows, for comfortable reading.
    property real leadWidth: 660

    default property alias actions: actionRow.data

    implicitWidth: 720
    implicitHeight: Math.max(texts.implicitHeight, actionRow.implicitHeight)

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: actionRow.children.length > 0 ? actionRow.left : parent.right
        anchors.rightMargin: actionRow.children.length > 0 ? 32 : 0
        spacing: 0

        AppText {
            id: eyebrowText
            width: parent.width
            visible: header.eyebrow.length > 0
            text: header.eyebrow
            kind: TextKind.Eyebrow
            bottomPadding: 12
        }

        AppText {
            id: titleText
            width: parent.width
            visible: header.title.length > 0
            text: header.title
            kind: TextKind.Title
            textFormat: header.titleFormat
        }

        AppText {
            width: Math.min(parent.width, header.leadWidth)
            visible: header.lead.length > 0
            text: header.lead
            kind: TextKind.Lead
            textFormat: header.leadFormat
            topPadding: 14
        }
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.bottom: texts.bottom
        spacing: 12
    }
}

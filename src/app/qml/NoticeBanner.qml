import QtQuick
import QtQuick.Controls
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.App

// A message the learner must see, such as saved data that could not be read or no sound
// device working. When it appears its button takes the keyboard focus, so a screen reader
// reads it at once; dismissing it gives the focus back to where it was.
Rectangle {
    id: banner
    required property StartupNotice notice

    // The item that had the focus when the banner appeared.
    property Item focusBefore: null

    visible: notice.message.length > 0
    height: visible ? content.implicitHeight + 28 : 0
    color: Theme.noticeGround
    border.color: Qt.darker(Theme.amber, 1.6)
    radius: Theme.radius

    Accessible.role: Accessible.AlertMessage
    Accessible.name: banner.notice.message

    function takeFocus() {
        const focused = Window.activeFocusItem
        focusBefore = focused && focused !== dismiss ? focused : null
        dismiss.forceActiveFocus()
    }

    onVisibleChanged: {
        if (visible) {
            takeFocus()
        } else if (focusBefore) {
            focusBefore.forceActiveFocus()
            focusBefore = null
        }
    }
    Component.onCompleted: if (visible) takeFocus()

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        spacing: 16

        AppText {
            width: parent.width - dismiss.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: banner.notice.message
            wrapMode: Text.Wrap
            // The banner itself says it.
            Accessible.ignored: true
        }

        Button {
            id: dismiss
            anchors.verticalCenter: parent.verticalCenter
            text: "Entendi"
            Accessible.name: text
            onClicked: banner.notice.dismiss()
            contentItem: Text {
                text: dismiss.text
                color: Theme.inkOnAmber
                font.family: Theme.sans
                font.pixelSize: 14
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitWidth: 96
                implicitHeight: 34
                radius: Theme.radiusSmall
                color: dismiss.down ? Qt.darker(Theme.amber, 1.15) : Theme.amber
                border.color: dismiss.activeFocus ? Theme.text : "transparent"
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Ritmora.Theme
import Ritmora.App

// A message the learner must see once at start, such as saved data that could not be read.
Rectangle {
    id: banner
    required property StartupNotice notice

    visible: notice.message.length > 0
    height: visible ? content.implicitHeight + 28 : 0
    color: "#2a1d08"
    border.color: Qt.darker(Theme.amber, 1.6)
    radius: Theme.radius

    Accessible.role: Accessible.AlertMessage
    Accessible.name: banner.notice.message

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        spacing: 16

        Text {
            width: parent.width - dismiss.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: banner.notice.message
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.sans
            font.pixelSize: 15
        }

        Button {
            id: dismiss
            anchors.verticalCenter: parent.verticalCenter
            text: "Entendi"
            onClicked: banner.notice.dismiss()
            focus: banner.visible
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

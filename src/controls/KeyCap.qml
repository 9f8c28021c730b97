import QtQuick
import Ritmora.Theme

// A key drawn as a key cap, in a line of instructions or beside a button's text. A screen
// reader reads it as the key's name: `keyName`, or the cap's text when that is already a word.
Rectangle {
    id: cap

    property string text: ""
    property string keyName: text
    property real fontSize: 14

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 14)
    implicitHeight: Math.round(fontSize * 1.75)
    radius: Theme.radiusSmall
    color: Theme.surfaceRaised
    border.color: Theme.borderStrong

    Accessible.role: Accessible.StaticText
    Accessible.name: "Tecla " + keyName

    // The darker lower edge of a real key.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        height: 2
        radius: 1
        color: Theme.borderStrong
    }

    AppText {
        id: label
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        text: cap.text
        kind: "mono"
        font.pixelSize: cap.fontSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
}

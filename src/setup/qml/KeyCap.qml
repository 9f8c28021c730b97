import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// A key's label drawn as a key cap, for texts that name the paddle keys. The text around it
// carries the meaning for screen readers, so the cap itself is not read.
Rectangle {
    id: cap

    property string text: ""
    property real fontSize: 14

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 14)
    implicitHeight: Math.round(fontSize * 1.75)
    radius: Theme.radiusSmall
    color: Theme.surfaceRaised
    border.color: Theme.borderStrong
    Accessible.ignored: true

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
        kind: TextKind.Mono
        font.pixelSize: cap.fontSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
}

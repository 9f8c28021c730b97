import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// A key drawn as a small cap inside a line of instructions.
Rectangle {
    id: cap

    property string label: ""

    implicitWidth: capText.implicitWidth + 14
    implicitHeight: capText.implicitHeight + 6
    radius: Theme.radiusSmall
    color: Theme.surfaceRaised
    border.color: Theme.borderStrong

    AppText {
        id: capText
        anchors.centerIn: parent
        text: cap.label
        kind: TextKind.Mono
        color: Theme.text
        // The line around the cap says the key in words.
        Accessible.ignored: true
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// A key drawn as a key cap, in a line of instructions or beside a button's text. A screen
// reader reads it as the key's name: `keyName`, or the cap's text when that is already a word.
//
// hint: the small flat cap at the end of a button, in the button's own ink; amberFace for the
// amber face of a primary button.
Rectangle {
    id: cap

    property string text: ""
    property string keyName: text
    property real fontSize: hint ? 11 : 14
    property bool hint: false
    property bool amberFace: false

    implicitWidth: hint ? label.implicitWidth + 10 : Math.max(implicitHeight, label.implicitWidth + 14)
    implicitHeight: hint ? label.implicitHeight + 4 : Math.round(fontSize * 1.75)
    radius: hint ? 4 : Theme.radiusSmall
    color: amberFace ? Theme.alpha(Theme.inkOnAmber, 0.14) : hint ? Theme.track : Theme.surfaceRaised
    border.color: amberFace ? Theme.alpha(Theme.inkOnAmber, 0.25) : Theme.borderStrong

    Accessible.role: Accessible.StaticText
    Accessible.name: "Tecla " + keyName

    // The darker lower edge of a real key.
    Rectangle {
        visible: !cap.hint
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
        anchors.verticalCenterOffset: cap.hint ? 0 : -1
        text: cap.text
        kind: TextKind.Mono
        font.pixelSize: cap.fontSize
        font.weight: cap.hint ? Font.Medium : Font.Bold
        color: cap.amberFace ? Theme.inkOnAmber : cap.hint ? Theme.textMuted : Theme.text
        opacity: cap.amberFace ? 0.75 : 1
        Accessible.ignored: true
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Online

// A place on the ranking's podium as a round medal: gold, silver or bronze with the place's
// number on it. Without a medal it is the number alone, in the table's text.
Rectangle {
    id: badge

    property int medal: Medal.None
    property int pos: 0
    property int size: 26

    readonly property color metal: medal === Medal.Gold ? Theme.gold
                                 : medal === Medal.Silver ? Theme.silver
                                 : medal === Medal.Bronze ? Theme.bronze : "transparent"

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: metal
    border.width: medal !== Medal.None ? 1 : 0
    border.color: Qt.lighter(metal, 1.25)
    Accessible.ignored: true

    // A soft ring inside the rim, so the disc reads as a medal and not a dot.
    Rectangle {
        visible: badge.medal !== Medal.None
        anchors.centerIn: parent
        width: parent.width - 6
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.alpha(Theme.black, 0.18)
    }

    AppText {
        anchors.centerIn: parent
        text: badge.pos > 0 ? String(badge.pos) : ""
        kind: TextKind.Label
        font.pixelSize: Math.round(badge.size * 0.5)
        font.weight: badge.medal !== Medal.None ? Font.Bold : Font.Normal
        color: badge.medal !== Medal.None ? Theme.inkOnAmber : Theme.text
        Accessible.ignored: true
    }
}

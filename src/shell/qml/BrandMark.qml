import QtQuick
import Ritmora.Theme

// The brand: a dot and a rounded bar, a dit and a dah, on an amber tile.
Rectangle {
    id: tile
    property real tileSize: 64

    width: tileSize
    height: tileSize
    radius: tileSize * 0.26
    gradient: Gradient {
        GradientStop { position: 0.0; color: Qt.lighter(Theme.amber, 1.08) }
        GradientStop { position: 1.0; color: Qt.darker(Theme.amber, 1.12) }
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: "Ritmora"

    Row {
        anchors.centerIn: parent
        spacing: tile.tileSize * 0.09
        Rectangle {
            width: tile.tileSize * 0.17
            height: width
            radius: width / 2
            color: Theme.inkOnAmber
        }
        Rectangle {
            width: tile.tileSize * 0.42
            height: tile.tileSize * 0.17
            radius: height / 2
            color: Theme.inkOnAmber
        }
    }
}

import QtQuick
import Ritmora.Theme

// A faint line between the groups of a panel.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: Theme.border
    Accessible.ignored: true
}

import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme

// A scroll bar for the frame's lists: a thin rounded thumb, shown while there is more to see,
// faint until the pointer is over it or the list moves.
T.ScrollBar {
    id: bar

    implicitWidth: 12
    padding: 3
    policy: T.ScrollBar.AsNeeded
    minimumSize: 0.06

    contentItem: Rectangle {
        implicitWidth: 6
        radius: width / 2
        color: bar.pressed ? Theme.alpha(Theme.white, 0.30)
                           : bar.hovered ? Theme.alpha(Theme.white, 0.22)
                                         : bar.active ? Theme.alpha(Theme.white, 0.14) : Theme.alpha(Theme.white, 0.06)
        opacity: bar.size < 1 ? 1 : 0

        Behavior on color {
            ColorAnimation { duration: 120 }
        }
    }
}

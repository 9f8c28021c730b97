import QtQuick
import Ritmora.Theme

// The strip across the top of the window, above everything else: dragging it moves the window
// (the native title bar keeps the window's buttons; the strip has none). Over the content area
// it is the page's colour and fades out below, so what scrolls up slips softly beneath it.
Item {
    id: strip

    // Where the sidebar ends: the strip leaves the sidebar's own colour showing there.
    property real sidebarWidth: 0

    height: 30
    Accessible.ignored: true

    Rectangle {
        x: strip.sidebarWidth
        width: strip.width - x
        height: strip.height
        color: Theme.page
    }

    Rectangle {
        x: strip.sidebarWidth
        y: strip.height
        width: strip.width - x
        height: 18
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.page }
            GradientStop { position: 1.0; color: Theme.alpha(Theme.page, 0) }
        }
    }

    DragRegion {
        anchors.fill: parent
    }
}

import QtQuick

// A vertical Flickable that scrolls the item with the keyboard focus into view whenever the
// focus moves onto one of its items, so Tab never leaves the focus out of sight.
Flickable {
    id: flick

    // Room kept between the focused item and the edges of the view.
    property real revealMargin: 24

    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    function holds(item: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up === flick.contentItem)
                return true
        }
        return false
    }

    function reveal(item: Item) {
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const bottom = top + item.height
        const lowest = Math.max(0, flick.contentHeight - flick.height)
        if (top - revealMargin < flick.contentY)
            flick.contentY = Math.max(0, top - revealMargin)
        else if (bottom + revealMargin > flick.contentY + flick.height)
            // An item taller than the view (a whole screen that took the focus) shows its top.
            flick.contentY = Math.min(lowest, Math.max(0, Math.min(top - revealMargin,
                                                                   bottom + revealMargin - flick.height)))
    }

    Connections {
        target: flick.Window.window
        function onActiveFocusItemChanged() {
            const item = flick.Window.activeFocusItem
            if (item && flick.holds(item))
                flick.reveal(item)
        }
    }
}

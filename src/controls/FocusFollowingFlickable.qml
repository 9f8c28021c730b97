import QtQuick

// A vertical Flickable that scrolls the item with the keyboard focus into view whenever the
// focus moves onto one of its items, so Tab never leaves the focus out of sight. Of an item
// taller than the view it shows the top, unless the item already fills the view. It looks again once the layout has settled after the
// move, and after the view changes height, as what is around the focus may still be growing.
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
        const itemTop = item.mapToItem(flick.contentItem, 0, 0).y
        const itemBottom = itemTop + item.height
        // An item that fills the whole view is in sight however far it is scrolled.
        if (itemTop <= flick.contentY && itemBottom >= flick.contentY + flick.height)
            return
        const top = itemTop - revealMargin
        const bottom = itemBottom + revealMargin
        const lowest = Math.max(0, flick.contentHeight - flick.height)
        if (top < flick.contentY || bottom - top > flick.height)
            flick.contentY = Math.max(0, Math.min(lowest, top))
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(lowest, bottom - flick.height)
    }

    function revealFocus() {
        const item = flick.Window.activeFocusItem
        if (item && flick.holds(item))
            flick.reveal(item)
    }

    onHeightChanged: settled.restart()

    // Fires once, on the next turn of the event loop, after a move of the focus or a change of
    // height: never on its own.
    Timer {
        id: settled
        interval: 0
        onTriggered: flick.revealFocus()
    }

    Connections {
        target: flick.Window.window
        function onActiveFocusItemChanged() {
            flick.revealFocus()
            settled.restart()
        }
    }
}

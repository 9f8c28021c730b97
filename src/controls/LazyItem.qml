import QtQuick

// Holds an item made from `component` the first time it is wanted, and kept from then on (or,
// without `keep`, dropped again when no longer wanted, to be made afresh the next time). It
// takes the height of its item. `renew()` drops the item and makes a fresh one, for a body
// that must start over (a drill when its block or phase changes).
//
// Used instead of Loader: on Qt 6.4 a Loader cannot make the components of a file with
// `pragma ComponentBehavior: Bound`.
Item {
    id: holder

    required property Component component
    property bool wanted: false
    property bool keep: true
    property Item item: null

    implicitHeight: item ? item.height : 0

    // Nothing is made before every binding around has its first value.
    property bool completed: false

    function update() {
        if (!completed)
            return
        if (wanted && !item) {
            item = component.createObject(holder) as Item
        } else if (!wanted && item && !keep) {
            item.destroy()
            item = null
        }
    }

    function renew() {
        if (item) {
            item.destroy()
            item = null
        }
        update()
    }

    onWantedChanged: update()
    Component.onCompleted: {
        completed = true
        update()
    }
}

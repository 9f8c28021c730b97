pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Shell

// One row of the sidebar as the frame's sidebar model gives it: a heading, the tools toggle or
// an entry with its icon, hint, trailing ring or check, and its active and locked looks.
Item {
    id: row

    required property int index
    required property int kind
    required property string label
    required property string iconName
    required property string iconText
    required property string hint
    required property int trailing
    required property real ringFraction
    required property string statusText
    required property bool featured
    required property bool active
    required property bool locked
    required property bool open

    // Distance from the row's left edge to the sidebar's, where an active entry's bar is drawn.
    property real edgeInset: 0

    // The row's action was asked for, by pointer or keyboard.
    signal activated(int index)
    // The entry of the screen shown, when it becomes so or moves: the sidebar scrolls it into
    // view.
    signal cameActive(Item entry)

    onYChanged: if (row.active && entry.item) row.cameActive(entry.item)

    implicitHeight: heading.height + toggle.height + entry.height

    LazyItem {
        id: heading
        width: row.width
        wanted: row.kind === SidebarModel.Heading
        keep: false
        component: Component {
            AppText {
                text: row.label
                kind: TextKind.Eyebrow
                font.pixelSize: 11
                color: Theme.textFaint
                topPadding: 22
                bottomPadding: 8
                leftPadding: 10
                // A screen reader can move from group to group by their headings.
                Accessible.role: Accessible.Heading
            }
        }
    }

    LazyItem {
        id: toggle
        width: row.width
        wanted: row.kind === SidebarModel.ToolsToggle
        keep: false
        component: Component {
            Item {
                width: toggle.width
                implicitHeight: button.height + 12

                ToolsToggle {
                    id: button
                    objectName: "toolsToggle"
                    y: 12
                    width: parent.width
                    label: row.label
                    open: row.open
                    onClicked: row.activated(row.index)
                }
            }
        }
    }

    LazyItem {
        id: entry
        width: row.width
        wanted: row.kind === SidebarModel.Entry
        keep: false
        component: Component {
            SidebarEntry {
                id: sidebarEntry
                width: entry.width
                label: row.label
                hint: row.hint
                iconName: row.iconName
                iconText: row.iconText
                active: row.active
                locked: row.locked
                featured: row.featured
                edgeInset: row.edgeInset
                extraDescription: row.statusText
                onClicked: row.activated(row.index)
                onActiveChanged: if (active) row.cameActive(sidebarEntry)
                Component.onCompleted: if (active) row.cameActive(sidebarEntry)

                trailing: Item {
                    implicitWidth: ring.visible ? ring.implicitWidth
                                                : check.visible ? check.implicitWidth : 0
                    implicitHeight: ring.visible ? ring.implicitHeight
                                                 : check.visible ? check.implicitHeight : 0
                    width: implicitWidth
                    height: implicitHeight

                    MiniRing {
                        id: ring
                        visible: row.trailing === SidebarModel.RingTrailing
                        value: row.ringFraction
                    }
                    AppText {
                        id: check
                        visible: row.trailing === SidebarModel.CheckTrailing
                        text: "✓"
                        kind: TextKind.Label
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: Theme.amber
                        // The entry's label already says it.
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}

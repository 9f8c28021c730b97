pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Morse

// One Morse pattern drawn as marks: a round dit one unit wide, a dah bar three units wide.
Item {
    id: root

    property string code: ""
    // A GlyphSize.
    property int size: GlyphSize.Medium
    property bool dim: false
    property bool animate: false

    readonly property real unit: Theme.glyphUnit(size)

    implicitWidth: marks.implicitWidth
    implicitHeight: code.length > 0 ? unit : 0

    Accessible.role: Accessible.StaticText
    Accessible.name: MorseText.spokenPattern(code)

    Row {
        id: marks
        spacing: root.unit * 0.9

        Repeater {
            model: root.code.length

            delegate: Item {
                id: mark
                required property int index
                readonly property bool isDah: root.code.charAt(index) === "-"
                readonly property color tint: root.dim ? Theme.glyphDim
                                                       : (isDah ? Theme.dah : Theme.dit)

                objectName: isDah ? "dah" : "dit"
                width: root.unit * (isDah ? 3 : 1)
                height: root.unit
                transformOrigin: Item.Center

                // A soft halo; dimmed marks have none.
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width + root.unit * 0.5
                    height: parent.height + root.unit * 0.5
                    radius: height / 2
                    color: mark.tint
                    opacity: 0.14
                    visible: !root.dim
                }

                Rectangle {
                    objectName: "fill"
                    anchors.fill: parent
                    radius: height / 2
                    color: mark.tint
                }

                scale: root.animate ? 0 : 1
                NumberAnimation on scale {
                    running: root.animate
                    from: 0
                    to: 1
                    duration: 350
                    easing.type: Easing.OutBack
                }
            }
        }
    }
}

import QtQuick
import Ritmora.Theme
import "iconShapes.js" as IconShapes

// One line icon of the program's family (see iconShapes.js for the names), stroked in `color`.
// It is drawn from its vector outline at the size shown, so it stays crisp at any scale.
// Icons are decoration: the control or text beside them carries the meaning, so assistive
// technology does not see them.
Item {
    id: icon

    property string name: ""
    property color color: Theme.text
    property real size: 20

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Image {
        id: picture
        anchors.fill: parent
        sourceSize.width: Math.ceil(icon.width)
        sourceSize.height: Math.ceil(icon.height)
        source: {
            const document = IconShapes.svg(icon.name, icon.color.r, icon.color.g, icon.color.b,
                                            icon.color.a)
            return document.length > 0 ? "data:image/svg+xml;base64," + Qt.btoa(document) : ""
        }
        smooth: true
        cache: true
        Accessible.ignored: true
    }
}

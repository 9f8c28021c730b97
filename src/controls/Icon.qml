import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// One line icon of the program's family (see icon_drawings.cpp for the names), stroked in
// `color`. Each shape is drawn once per size shown and tinted, so it stays crisp at any scale
// and a change of colour draws nothing anew. Icons are decoration: the control or text beside
// them carries the meaning, so assistive technology does not see them.
Item {
    id: icon

    property string name: ""
    property color color: Theme.text
    property real size: 20

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    IconPicture {
        anchors.fill: parent
        name: icon.name
        color: icon.color
        Accessible.ignored: true
    }
}

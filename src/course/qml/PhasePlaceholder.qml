import QtQuick
import Ritmora.Controls

// Stands for a drill body that is not built into this screen yet.
Panel {
    property string text: ""
    title: text
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Audio

// Where the send target goes, until the shared target lands: the text to send.
Rectangle {
    id: slot

    required property AudioEngine audio
    property string text: ""
    property bool showGuide: false
    property string size: "lg"
    readonly property bool locked: false

    signal result(bool ok, var sent, var expected)

    function erase() {}

    implicitHeight: 160
    radius: Theme.radius
    color: "#080b11"
    border.color: Theme.border

    AppText {
        anchors.centerIn: parent
        text: slot.text
        kind: "mono"
        font.pixelSize: 34
        font.weight: Font.Bold
    }
}

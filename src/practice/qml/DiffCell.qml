import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.DrillWidgets

// One position of the corrected copy: the expected character (or, for an extra one, what was
// typed), coloured by its mark, with the typed character under a wrong one; a word space is a
// narrow gap.
Item {
    id: cell

    property bool blank: false
    property string shown: ""
    property int mark: CopyMark.Ok
    property string received: ""
    // "K, certo", "K, errado, digitado M": the mark in words, for a screen reader.
    property string spoken: ""

    readonly property color tone: mark === CopyMark.Ok ? Theme.success
                                : mark === CopyMark.Wrong ? Theme.danger
                                : mark === CopyMark.Missing ? Theme.textFaint
                                : Theme.amber

    implicitWidth: blank ? 14 : 26
    implicitHeight: 48
    // A word space says nothing; a character says itself and its mark.
    Accessible.ignored: blank
    Accessible.role: Accessible.StaticText
    Accessible.name: spoken

    Rectangle {
        visible: !cell.blank
        width: parent.width
        height: 30
        radius: 4
        color: Theme.alpha(cell.tone, cell.mark === CopyMark.Missing ? 0.06 : 0.14)
        border.color: Theme.alpha(cell.tone, 0.45)
        border.width: cell.mark === CopyMark.Ok ? 0 : 1

        AppText {
            anchors.centerIn: parent
            text: cell.shown
            kind: TextKind.Mono
            font.pixelSize: 16
            font.weight: Font.DemiBold
            font.strikeout: cell.mark === CopyMark.Extra
            color: cell.tone
            Accessible.ignored: true
        }
    }
    AppText {
        visible: cell.mark === CopyMark.Wrong
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        text: cell.received
        kind: TextKind.Mono
        font.pixelSize: 12
        color: Theme.textMuted
        Accessible.ignored: true
    }
}

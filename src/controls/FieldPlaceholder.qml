import QtQuick
import Ritmora.Theme

// The faint note shown in an empty field. Always in the plain face, even in a field for codes:
// it is a note, not a code. Screen readers get it as the field's description instead.
AppText {
    property bool empty: true

    visible: empty
    font.family: Theme.sans
    font.pixelSize: 16
    font.letterSpacing: 0
    color: Theme.textFaint
    elide: Text.ElideRight
    Accessible.ignored: true
}

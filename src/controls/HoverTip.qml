import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls

// The program's tooltip: small, above the item it is declared in (or the `parent` it is
// given), shown while `shown`. Its text is always plain: a callsign, a version or a typed answer
// is shown as it is, never read as markup. Decoration for screen readers: the item itself
// carries the same words in its description.
// instant: shown at once rather than after a short rest of the pointer, as for the keyboard
// focus, which does not wander over items as a pointer does.
T.ToolTip {
    id: tip

    property bool shown: false
    property bool instant: false

    visible: shown && text.length > 0
    delay: instant ? 0 : 450
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: -height - 8
    implicitWidth: Math.min(360, Math.max(implicitBackgroundWidth,
                                          implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Math.max(implicitBackgroundHeight,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 8
    leftPadding: 10
    rightPadding: 10
    closePolicy: T.Popup.NoAutoClose

    contentItem: AppText {
        text: tip.text
        textFormat: Text.PlainText
        kind: TextKind.Caption
        font.pixelSize: 12
        color: Theme.text
        wrapMode: Text.WordWrap
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.surfaceRaised
        border.color: Theme.borderStrong
    }
}

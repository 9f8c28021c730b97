import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls

// The small tooltip of the course screens, above the item it is given as parent. Decoration
// for screen readers: the item itself carries the same words in its description.
T.ToolTip {
    id: tip

    property bool shown: false

    visible: shown && text.length > 0
    delay: 450
    x: ((parent ? parent.width : 0) - width) / 2
    y: -height - 8
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    padding: 8
    leftPadding: 10
    rightPadding: 10
    closePolicy: T.Popup.NoAutoClose

    contentItem: AppText {
        text: tip.text
        kind: TextKind.Caption
        font.pixelSize: 12
        color: Theme.text
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.surfaceRaised
        border.color: Theme.borderStrong
    }
}

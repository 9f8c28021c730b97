import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls

// A small tooltip over a control, shown on hover and while the control has visible focus.
// Screen readers get the same text from the control's own description.
T.ToolTip {
    id: tip

    required property Item target
    property bool hovered: false
    property bool focused: false

    parent: target
    visible: text.length > 0 && (hovered || focused)
    delay: focused ? 0 : 450
    x: Math.round((target.width - width) / 2)
    y: -height - 8
    implicitWidth: Math.min(360, Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding))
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
        wrapMode: Text.WordWrap
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.surfaceRaised
        border.color: Theme.borderStrong
    }
}

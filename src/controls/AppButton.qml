import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// The program's button.
//
// look: one of ButtonLook (see button_look.h); Primary by default.
// enterPriority: 0 for none; 1 to 3 marks the button as a default action of its screen. The
// window's Enter key, when nothing else takes it, presses the visible, enabled button with the
// highest priority.
Pressable {
    id: control

    property int look: ButtonLook.Primary
    property string iconName: ""
    // The icon after the text instead of before it ("Continuar →").
    property bool iconAfter: false
    // A key shown as a small key cap at the end, such as "Enter".
    property string keyHint: ""
    property int enterPriority: 0
    property bool compact: false
    // Shows the icon alone; the text stays the button's name for screen readers.
    property bool iconOnly: false

    readonly property bool primary: look === ButtonLook.Primary
    readonly property color inkColor: {
        if (!enabled)
            return Theme.textFaint
        if (primary)
            return Theme.inkOnAmber
        if (look === ButtonLook.Danger)
            return Theme.dangerInk
        if (look === ButtonLook.Ghost)
            return hovered && enabled ? Theme.text : Theme.textMuted
        return Theme.text
    }

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: iconOnly ? (compact ? 8 : 11) : (compact ? 14 : 20)
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0

    Accessible.name: text
    Accessible.description: describe([keyHint.length > 0 ? "Atalho: " + keyHint : "", unavailableNote])

    // The icon, the text and the key cap, centred. In right-to-left order (icon after) the key
    // cap would come first, so the text and the key cap stay together in reading order.
    component Face: Item {
        id: face
        property string iconName: ""
        property string text: ""
        property string keyHint: ""
        property color ink: Theme.text
        property bool compact: false
        property bool iconAfter: false
        property bool amberFace: false

        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: face.compact ? 7 : 9
            layoutDirection: face.iconAfter ? Qt.RightToLeft : Qt.LeftToRight

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: face.iconName.length > 0
                name: face.iconName
                size: face.compact ? 16 : 18
                color: face.ink
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                layoutDirection: Qt.LeftToRight

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: face.text.length > 0
                    text: face.text
                    kind: TextKind.Label
                    font.pixelSize: face.compact ? 13 : 15
                    font.weight: Font.DemiBold
                    color: face.ink
                    Accessible.ignored: true
                }

                KeyCap {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: face.keyHint.length > 0
                    hint: true
                    amberFace: face.amberFace
                    text: face.keyHint
                    // The button's description says the shortcut.
                    Accessible.ignored: true
                }
            }
        }
    }

    contentItem: Face {
        iconName: control.iconName
        text: control.iconOnly ? "" : control.text
        keyHint: control.keyHint
        ink: control.inkColor
        compact: control.compact
        iconAfter: control.iconAfter
        amberFace: control.primary && control.enabled
    }

    background: Rectangle {
        implicitWidth: control.compact ? 34 : 44
        implicitHeight: control.compact ? 34 : 44
        radius: control.compact ? Theme.radiusSmall + 2 : Theme.radius
        scale: control.down ? 0.98 : 1
        color: {
            // Whatever its look, a button that cannot be pressed is a quiet outline.
            if (!control.enabled)
                return control.look === ButtonLook.Ghost ? "transparent" : Theme.buttonDisabled
            switch (control.look) {
            case ButtonLook.Primary:
                return control.down ? Theme.amberDeep
                                    : control.hovered && control.enabled ? Theme.amberHover : Theme.amber
            case ButtonLook.Danger:
                return control.down ? Theme.dangerPressed : control.hovered ? Theme.dangerHover : Theme.dangerFill
            case ButtonLook.Ghost:
                return control.down ? Theme.alpha(Theme.white, 0.09)
                                    : control.hovered && control.enabled ? Theme.alpha(Theme.white, 0.05)
                                                                         : "transparent"
            default:
                return control.down ? Theme.raisedPressed : control.hovered && control.enabled ? Theme.raisedHover
                                                                                     : Theme.surfaceRaised
            }
        }
        border.width: control.look === ButtonLook.Ghost || (control.primary && control.enabled) ? 0 : 1
        border.color: {
            if (!control.enabled)
                return Theme.border
            if (control.look === ButtonLook.Danger)
                return Theme.dangerBorder
            return control.hovered ? Theme.borderHover : Theme.borderStrong
        }

        Behavior on color {
            ColorAnimation { duration: 120 }
        }
        Behavior on scale {
            NumberAnimation { duration: 90 }
        }

        // A faint light along the top edge of the amber face.
        Rectangle {
            visible: control.primary && control.enabled
            anchors.fill: parent
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.alpha(Theme.white, 0.22) }
                GradientStop { position: 0.5; color: Theme.alpha(Theme.white, 0) }
            }
        }

        FocusRing {
            shown: control.visualFocus
            innerRadius: parent.radius
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls
import "pressKeys.js" as PressKeys

// One option of SegmentedChoice: a radio button to assistive technology, with the keys and the
// focus rules of Pressable. It shows `chosen` and never changes it by itself.
T.RadioButton {
    id: option

    property bool chosen: false
    property bool spaceHeld: false

    // A pointer click flips the template's own checked state; it is put back to `chosen`
    // before the owner hears of the click.
    autoExclusive: false
    checked: chosen
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    down: pressed || spaceHeld
    implicitWidth: implicitContentWidth + 36
    implicitHeight: 34

    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: chosen

    function activate() {
        if (option.enabled)
            option.clicked()
    }

    onClicked: checked = Qt.binding(() => option.chosen)
    onReleased: if (activeFocus) focus = false
    onCanceled: if (activeFocus) focus = false
    onActiveFocusChanged: if (!activeFocus) spaceHeld = false

    Keys.onPressed: (event) => PressKeys.pressed(option, event)
    Keys.onReleased: (event) => PressKeys.released(option, event)

    // Assistive technology's "press" or "toggle" chooses the option, as the keyboard does.
    Accessible.onPressAction: activate()
    Accessible.onToggleAction: activate()

    indicator: null

    background: Rectangle {
        radius: Theme.radius - 3
        color: option.down && !option.chosen ? Theme.alpha(Theme.white, 0.07)
                                             : option.hovered && !option.chosen ? Theme.alpha(Theme.white, 0.04)
                                                                                : "transparent"
        FocusRing {
            shown: option.visualFocus
            innerRadius: parent.radius
            gap: 2
        }
    }

    contentItem: AppText {
        text: option.text
        kind: TextKind.Label
        font.weight: option.chosen ? Font.DemiBold : Font.Medium
        color: option.chosen ? Theme.amber : option.hovered ? Theme.text : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
        Behavior on color {
            ColorAnimation { duration: 140 }
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import "pressKeys.js" as PressKeys

// The base of every pressable control. Enter (on press) and Space (on release) activate it from
// the keyboard. A pointer press gives the keyboard focus away again when it is released, so
// that after a mouse click Enter reaches the screen's default button and no control sits on
// the keys. An activation from the keyboard leaves the focus where it is: taking it away would
// throw a screen-reader user back to the start of the window.
//
// Qt 6.4 does not tell assistive technology that a control is disabled; `unavailableNote` is
// the word the controls add to their description instead.
T.AbstractButton {
    id: control

    // Space is down on this control (it activates on release, like a pointer click).
    property bool spaceHeld: false
    readonly property string unavailableNote: enabled ? "" : "indisponível"

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    down: pressed || spaceHeld

    // Takes the keyboard focus away from the control, if it has it.
    function releaseFocus() {
        if (control.activeFocus)
            control.focus = false
    }

    // Runs the control's action as a keyboard activation does.
    function activate() {
        if (control.enabled)
            control.clicked()
    }

    // The non-empty parts, as one description.
    function describe(parts): string {
        return parts.filter((part) => part.length > 0).join(", ")
    }

    onReleased: releaseFocus()
    onCanceled: releaseFocus()
    onActiveFocusChanged: if (!activeFocus) spaceHeld = false

    Keys.onPressed: (event) => PressKeys.pressed(control, event)
    Keys.onReleased: (event) => PressKeys.released(control, event)

    // A screen reader's, switch access's or voice control's "press" (and "toggle", for a
    // control that has a checked state) acts as the keyboard does.
    Accessible.onPressAction: activate()
    Accessible.onToggleAction: activate()
}

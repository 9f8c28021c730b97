.pragma library

// The keys of a pressable control, shared by Pressable and the options of SegmentedChoice:
// Enter activates on press, Space on release (so that holding it shows the control down);
// with Ctrl, Alt or Meta held the key is not an activation. The control has a writable
// `spaceHeld` and an `activate()` function.

function plain(event) {
    return (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) === 0
}

function pressed(control, event) {
    if (event.key === Qt.Key_Space) {
        // Taken even with a modifier, which the template would otherwise treat as a click.
        event.accepted = true
        if (plain(event) && !event.isAutoRepeat)
            control.spaceHeld = true
    } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && plain(event)) {
        event.accepted = true
        if (!event.isAutoRepeat)
            control.activate()
    } else {
        event.accepted = false
    }
}

function released(control, event) {
    if (event.key === Qt.Key_Space) {
        event.accepted = true
        if (control.spaceHeld && !event.isAutoRepeat) {
            control.spaceHeld = false
            control.activate()
        }
    } else {
        event.accepted = false
    }
}

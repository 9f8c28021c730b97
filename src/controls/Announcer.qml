import QtQuick

// Tells a screen reader what just happened ("Certo! Era K.") without changing what a sighted
// learner sees: a transparent alert, shown anew with every message, which is what makes a
// reader speak it. `say("")` only hides it. A message leaves the accessible tree `holdMs`
// after it was said, so a reader browsing later does not come upon an old alert.
Item {
    id: announcer

    property string spoken: ""
    property int holdMs: 8000

    function say(message: string) {
        visible = false
        spoken = message
        visible = message.length > 0
        if (visible)
            hold.restart()
        else
            hold.stop()
    }

    visible: false
    width: 1
    height: 1

    Accessible.role: Accessible.AlertMessage
    Accessible.name: spoken
    Accessible.description: ""

    // One shot per message, stopped as soon as the alert is gone.
    Timer {
        id: hold
        interval: announcer.holdMs
        onTriggered: announcer.say("")
    }
}

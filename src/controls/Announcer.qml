import QtQuick

// Tells a screen reader what just happened ("Certo! Era K.") without changing what a sighted
// learner sees: a transparent alert, shown anew with every message, which is what makes a
// reader speak it. `say("")` only hides it.
Item {
    id: announcer

    property string spoken: ""

    function say(message: string) {
        visible = false
        spoken = message
        visible = message.length > 0
    }

    visible: false
    width: 1
    height: 1

    Accessible.role: Accessible.AlertMessage
    Accessible.name: spoken
    Accessible.description: ""
}

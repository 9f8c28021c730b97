import QtQuick
import Ritmora.Theme

// The dark well behind AppTextField and AppTextArea: the border answers hover, focus and a
// verdict on what was typed, and the amber ring shows the keyboard focus.
Rectangle {
    id: well

    property bool focused: false
    property bool hovered: false
    property bool judged: false
    property bool correct: false

    implicitHeight: 48
    radius: Theme.radius
    color: Theme.well
    border.width: 1
    border.color: {
        if (judged)
            return correct ? Theme.success : Theme.danger
        if (hovered && !focused)
            return Theme.borderHover
        return Theme.borderStrong
    }
    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    FocusRing {
        shown: well.focused
        innerRadius: parent.radius
        gap: 2
    }
}

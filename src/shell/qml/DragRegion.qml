import QtQuick

// Pressing here and dragging moves the window, as its native title bar does.
MouseArea {
    acceptedButtons: Qt.LeftButton
    Accessible.ignored: true

    onPressed: {
        const window = Window.window
        if (window)
            window.startSystemMove()
    }
}

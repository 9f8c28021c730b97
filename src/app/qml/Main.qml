import QtQuick
import QtQuick.Controls
import Ritmora.Theme
import Ritmora.App

// The one main window. It stays hidden until start-up has sized it to the monitor.
ApplicationWindow {
    id: window

    // Everything of C++ the interface reaches, from the composition root; each screen gets
    // the parts it uses as required properties of its own.
    required property AppServices app

    title: "Ritmora"
    width: 1440
    height: 1000
    minimumWidth: 960
    minimumHeight: 600
    visible: false
    color: Theme.page

    font.family: Theme.sans

    PlaceholderScreen {
        anchors.fill: parent
        paddles: window.app.paddles
        audio: window.app.audio
    }

    NoticeBanner {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 20
        width: Math.min(parent.width - 40, 880)
        z: 1
        notice: window.app.notice
    }
}

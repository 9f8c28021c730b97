import QtQuick
import QtQuick.Controls
import Ritmora.Theme
import Ritmora.App

// The one main window. It stays hidden until start-up has sized it to the monitor. The
// composition root places the application frame in `frameHost`, and makes it anew there when
// the interface starts over, so the window itself stays.
ApplicationWindow {
    id: window

    // Everything of C++ the window reaches, from the composition root.
    required property AppServices app

    readonly property Item frameHost: host

    title: "Ritmora"
    width: 1440
    height: 1000
    minimumWidth: 960
    minimumHeight: 600
    visible: false
    color: Theme.page

    font.family: Theme.sans

    Item {
        id: host
        objectName: "frameHost"
        anchors.fill: parent
    }

    // Messages the learner must see, above everything, below the title strip.
    Column {
        anchors.top: parent.top
        anchors.topMargin: 46
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 40, 880)
        spacing: 12
        z: 1

        NoticeBanner {
            objectName: "storageNotice"
            width: parent.width
            notice: window.app.notice
        }
        NoticeBanner {
            objectName: "soundNotice"
            width: parent.width
            notice: window.app.soundNotice
        }
    }
}

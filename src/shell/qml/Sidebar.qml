pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Keying
import Ritmora.Shell

// The sidebar, "Seções" to assistive technology: the brand at the top, every section of the
// program in a list that scrolls by itself when it does not fit, and at the foot the paddles'
// lamps and the credits with the version button.
Rectangle {
    id: sidebar

    required property FrameViewModel frame
    required property Paddles paddles
    // The version on offer, without the "v"; empty when there is none.
    property string updateVersion: ""

    readonly property real gutter: 14
    readonly property color clear: Theme.alpha(color, 0)

    color: Theme.sidebar
    Accessible.role: Accessible.Grouping
    Accessible.name: "Seções"

    // The hairline between the sidebar and the content.
    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.border
        Accessible.ignored: true
    }

    // Below the title strip, which moves the window over the sidebar too.
    BrandBlock {
        id: brand
        y: 30
        width: parent.width
        brandLine: sidebar.frame.brandLine
    }

    FocusFollowingFlickable {
        id: list
        objectName: "sidebarList"
        anchors.top: brand.bottom
        anchors.bottom: foot.top
        width: parent.width
        contentWidth: width
        contentHeight: rows.implicitHeight + 20
        revealMargin: 12
        T.ScrollBar.vertical: ContentScrollBar { Accessible.name: "Rolar as seções" }

        Column {
            id: rows
            x: sidebar.gutter
            y: 6
            width: list.width - 2 * sidebar.gutter
            spacing: 2

            Repeater {
                model: sidebar.frame.sidebar

                SidebarRow {
                    width: rows.width
                    edgeInset: sidebar.gutter
                    onActivated: (index) => sidebar.frame.activate(index)
                    // Once laid out, so that its place in the list is known.
                    onCameActive: (entry) => Qt.callLater(list.reveal, entry)
                }
            }
        }
    }

    // Soft edges where the list runs under the brand and under the foot.
    Rectangle {
        anchors.top: list.top
        width: parent.width - 1
        height: 16
        visible: list.contentY > 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: sidebar.color }
            GradientStop { position: 1.0; color: sidebar.clear }
        }
        Accessible.ignored: true
    }
    Rectangle {
        anchors.bottom: foot.top
        width: parent.width - 1
        height: 20
        visible: list.contentY < list.contentHeight - list.height
        gradient: Gradient {
            GradientStop { position: 0.0; color: sidebar.clear }
            GradientStop { position: 1.0; color: sidebar.color }
        }
        Accessible.ignored: true
    }

    Column {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width - 1
        bottomPadding: 20
        spacing: 16

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.border
            Accessible.ignored: true
        }

        PaddleStatus {
            anchors.horizontalCenter: parent.horizontalCenter
            paddles: sidebar.paddles
        }

        CreditsFooter {
            anchors.horizontalCenter: parent.horizontalCenter
            makerName: sidebar.frame.publisherName
        versionLabel: sidebar.frame.versionLabel
            updateVersion: sidebar.updateVersion
            onVersionActivated: sidebar.frame.openAbout()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.Decoder
import Ritmora.Practice
import Ritmora.Exam
import Ritmora.Controls
import Ritmora.Online
import Ritmora.Shell
import Ritmora.About

// The frame after the welcome, from back to front: the sidebar and the content area, the
// overlays above every screen, and the title strip above everything. In reading (and Tab)
// order the sidebar comes first, then the screen.
Item {
    id: main

    required property FrameViewModel frame
    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property Paddles paddles
    required property KeyingTimeline keyingTimeline
    required property CertificateServices certificateServices
    required property AppActions actions
    property UpdateNotifier updates: null
    required property OnlineServices online
    property string updateVersion: ""
    property DownloadSaver downloads: null

    // The screen shown in the content area.
    readonly property Item currentPage: content.currentPage

    Sidebar {
        id: sidebar
        objectName: "sidebar"
        width: main.width < 1180 ? 264 : 288
        height: main.height
        frame: main.frame
        paddles: main.paddles
        updateVersion: main.updateVersion
    }

    ContentArea {
        id: content
        objectName: "contentArea"
        x: sidebar.width
        y: strip.height
        width: main.width - x
        height: main.height - y
        frame: main.frame
        learner: main.learner
        audio: main.audio
        paddles: main.paddles
        keyingTimeline: main.keyingTimeline
        certificateServices: main.certificateServices
        actions: main.actions
        downloads: main.downloads
        updates: main.updates
        online: main.online
    }

    // Overlays above all screens. The update card goes in the first, the satisfaction survey
    // prompt in the second; each slot takes the size of what it holds.
    Item {
        id: updateCardSlot
        objectName: "updateCardSlot"
        anchors.top: content.top
        anchors.right: content.right
        anchors.margins: 24
        width: childrenRect.width
        height: childrenRect.height

        LazyItem {
            id: updateCard
            objectName: "updateCardHolder"
            width: item ? item.width : 0
            height: item ? item.implicitHeight : 0
            wanted: main.updates !== null
            component: Component {
                UpdateCard {
                    notifier: main.updates
                }
            }
        }
    }
    Item {
        id: surveyPromptSlot
        objectName: "surveyPromptSlot"
        anchors.bottom: content.bottom
        anchors.right: content.right
        anchors.margins: 24
        width: childrenRect.width
        height: childrenRect.height

        SurveyDialog {
            learner: main.learner
            online: main.online
        }
    }

    TitleStrip {
        id: strip
        width: main.width
        sidebarWidth: sidebar.width
    }
}

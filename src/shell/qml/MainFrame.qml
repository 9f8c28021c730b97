import QtQuick
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.Decoder
import Ritmora.Koch
import Ritmora.Shell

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
    required property AppActions actions
    property DownloadsFolder downloads: null
    property string updateVersion: ""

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
        actions: main.actions
        downloads: main.downloads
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
    }
    Item {
        id: surveyPromptSlot
        objectName: "surveyPromptSlot"
        anchors.bottom: content.bottom
        anchors.right: content.right
        anchors.margins: 24
        width: childrenRect.width
        height: childrenRect.height
    }

    TitleStrip {
        id: strip
        width: main.width
        sidebarWidth: sidebar.width
    }
}

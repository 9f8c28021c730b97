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
import Ritmora.Theme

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
    // Where Enter looks for the default button: the survey while it shows, else the screen.
    readonly property Item enterScope: surveyLayer.visible ? survey : currentPage

    // After every navigation the focus is on the new screen, so that Enter presses its default
    // button and the next Tab reaches its first control; the survey keeps it while it shows.
    function focusScreen() {
        if (surveyLayer.visible)
            return
        (content.currentPage.item ?? content.currentPage).forceActiveFocus(Qt.OtherFocusReason)
        main.handedFocus = main.Window.activeFocusItem
    }
    // Where focusScreen left the focus (the screen, or the part of it that takes the focus).
    property Item handedFocus: null
    Connections {
        target: main.frame
        function onNavigated() { main.focusScreen() }
    }
    // The screen the frame opens on takes the focus too, once the window first has it: the
    // restored one at start, the first lesson after the welcome. A screen that already put it
    // on a control of its own (the administrator's key field) keeps it there.
    property bool openingFocused: false
    function focusOpeningScreen() {
        if (main.openingFocused || !main.Window.window || !main.Window.window.active)
            return
        main.openingFocused = true
        let held = main.Window.activeFocusItem
        while (held && held !== content.currentPage)
            held = held.parent
        if (held)
            main.handedFocus = main.Window.activeFocusItem
        else
            main.focusScreen()
    }
    Component.onCompleted: main.focusOpeningScreen()
    Connections {
        target: main.Window.window
        enabled: !main.openingFocused
        function onActiveChanged() { main.focusOpeningScreen() }
    }

    // The first Tab stop under `item` in Tab order (the order of the item tree), or null.
    function firstTabStopIn(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible || !child.enabled)
                continue
            if (child.activeFocusOnTab)
                return child
            const inner = main.firstTabStopIn(child)
            if (inner)
                return inner
        }
        return null
    }
    // Tab from where a navigation left the focus, when that is no Tab stop, goes to the
    // screen's first control; Qt would start over from the top of the window.
    Keys.onTabPressed: (event) => {
        const focused = main.Window.activeFocusItem
        const first = focused && focused === main.handedFocus && !focused.activeFocusOnTab
                      ? main.firstTabStopIn(content.currentPage) : null
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
        event.accepted = first !== null
    }

    Sidebar {
        id: sidebar
        objectName: "sidebar"
        width: main.width < 1180 ? 264 : 288
        height: main.height
        enabled: !surveyLayer.holding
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
        enabled: !surveyLayer.holding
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

    // Overlays above all screens: the update card in the bottom-right corner, then the
    // satisfaction survey, modal over the whole frame.
    Item {
        id: updateCardSlot
        objectName: "updateCardSlot"
        enabled: !surveyLayer.holding
        anchors.bottom: content.bottom
        anchors.right: content.right
        anchors.margins: 24
        width: childrenRect.width
        height: childrenRect.height

        // The card is solid: no press, wheel or hover reaches the screen under it.
        MouseArea {
            width: updateCard.width
            height: updateCard.height
            visible: updateCard.item?.visible ?? false
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }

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

    // While the survey shows, it alone answers: a scrim over the sidebar and the screens takes
    // every press, Tab and Shift+Tab go round the survey's own controls, Escape puts it off and
    // Enter presses its default button (see enterScope).
    FocusScope {
        id: surveyLayer
        objectName: "surveyLayer"
        anchors.fill: parent
        visible: main.online.surveyVisible

        // What had the focus when the survey came, to give it back when it goes.
        property Item focusBefore: null
        // While the survey holds the frame, the sidebar and the screens are disabled: no Tab
        // stop, press or key reaches them, and they keep their state for afterwards.
        property bool holding: false

        function inSurvey(item) {
            for (let up = item; up; up = up.parent)
                if (up === survey)
                    return true
            return false
        }
        // The next of the survey's controls in Tab order from `from`, going round.
        function stepFrom(from, forward) {
            let next = from
            for (let steps = 0; steps < 1000; ++steps) {
                next = next.nextItemInFocusChain(forward)
                if (!next || next === from)
                    return null
                if (inSurvey(next))
                    return next
            }
            return null
        }

        // The survey itself takes the focus, not its first control (which closes it): Enter
        // then waits for a score, and Tab reaches the controls.
        function takeFocus() {
            focusBefore = main.Window.activeFocusItem
            surveyLayer.forceActiveFocus(Qt.OtherFocusReason)
        }

        Component.onCompleted: {
            if (!visible)
                return
            takeFocus()
            holding = true
        }
        onVisibleChanged: {
            if (visible) {
                takeFocus()
                holding = true
                return
            }
            holding = false
            if (focusBefore && focusBefore.visible) {
                focusBefore.forceActiveFocus(Qt.OtherFocusReason)
                focusBefore = null
            } else {
                focusBefore = null
                main.focusScreen()
            }
        }

        Keys.onTabPressed: (event) => {
            stepFrom(main.Window.activeFocusItem ?? survey, true)?.forceActiveFocus(Qt.TabFocusReason)
            event.accepted = true
        }
        Keys.onBacktabPressed: (event) => {
            stepFrom(main.Window.activeFocusItem ?? survey, false)?.forceActiveFocus(Qt.BacktabFocusReason)
            event.accepted = true
        }
        // No screen's shortcut acts behind the survey: its keys are the survey's.
        Keys.onShortcutOverride: (event) => event.accepted = true
        Keys.onEscapePressed: (event) => {
            survey.putOff()
            event.accepted = true
        }

        MouseArea {
            objectName: "surveyScrim"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.alpha(Theme.black, 0.55)
            Accessible.ignored: true
        }

        SurveyDialog {
            id: survey
            objectName: "surveyDialog"
            x: content.x + (content.width - width) / 2
            y: content.y + Math.max(24, (content.height - height) / 2)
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

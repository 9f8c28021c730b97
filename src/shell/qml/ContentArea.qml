pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.Decoder
import Ritmora.Course
import Ritmora.Setup
import Ritmora.Online
import Ritmora.Shell

// The content area: the screen the route names, scrolling vertically on its own, back at its
// top after every navigation. Each screen is made the first time it is shown and then kept;
// a screen without a holder here shows the trail map.
Item {
    id: area

    required property FrameViewModel frame
    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property Paddles paddles
    required property KeyingTimeline keyingTimeline
    required property AppActions actions
    required property OnlineServices online

    // The screen shown, where Enter looks for the default button.
    // One line per screen holder below; the trail map takes every page without one.
    readonly property LazyItem currentPage: settingsPage.shown ? settingsPage
                                          : rankingPage.shown ? rankingPage
                                          : adminPage.shown ? adminPage
                                          : trailMapPage

    Connections {
        target: area.frame
        function onNavigated() {
            flick.cancelFlick()
            flick.contentY = 0
        }
    }

    FocusFollowingFlickable {
        id: flick
        objectName: "contentFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: area.currentPage.height
        T.ScrollBar.vertical: ContentScrollBar { Accessible.name: "Rolar a tela" }

        // Page Up and Page Down that no control of the screen took scroll it by most of a view.
        Keys.onPressed: (event) => {
            const plain = (event.modifiers & (Qt.ControlModifier | Qt.AltModifier
                                              | Qt.MetaModifier | Qt.ShiftModifier)) === 0
            const step = event.key === Qt.Key_PageDown ? 1 : event.key === Qt.Key_PageUp ? -1 : 0
            if (!plain || step === 0) {
                event.accepted = false
                return
            }
            const lowest = Math.max(0, flick.contentHeight - flick.height)
            flick.contentY = Math.min(lowest, Math.max(0, flick.contentY + step * flick.height * 0.85))
            event.accepted = true
        }

        // One holder per screen: made the first time it is shown, then kept, and visible only
        // while shown.
        LazyItem {
            id: trailMapPage
            objectName: "trailMapPage"
            readonly property bool shown: area.currentPage === trailMapPage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                TrailMapScreen {
                    width: trailMapPage.width
                    learner: area.learner
                }
            }
        }

        LazyItem {
            id: rankingPage
            objectName: "rankingPage"
            readonly property bool shown: area.frame.page === FrameViewModel.RankingPage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                RankingScreen {
                    width: rankingPage.width
                    learner: area.learner
                    online: area.online
                }
            }
        }

        LazyItem {
            id: adminPage
            objectName: "adminPage"
            readonly property bool shown: area.frame.page === FrameViewModel.AdminPage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                AdminDashboard {
                    width: adminPage.width
                    online: area.online
                }
            }
        }

        LazyItem {
            id: settingsPage
            objectName: "settingsPage"
            readonly property bool shown: area.frame.page === FrameViewModel.SettingsPage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                SettingsScreen {
                    width: settingsPage.width
                    learner: area.learner
                    audio: area.audio
                    paddles: area.paddles
                    actions: area.actions
                }
            }
        }
    }
}

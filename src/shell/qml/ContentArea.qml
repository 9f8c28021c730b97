pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.Decoder
import Ritmora.Course
import Ritmora.Personal
import Ritmora.Setup
import Ritmora.Shell
import Ritmora.Practice
import Ritmora.Exam
import Ritmora.About
import Ritmora.Online
import Ritmora.Progress
import Ritmora.Qso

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
    property DownloadSaver downloads: null
    required property CertificateServices certificateServices
    property UpdateNotifier updates: null
    required property OnlineServices online

    // The screen shown, where Enter looks for the default button.
    // One line per screen holder below; the trail map takes every page without one.
    readonly property LazyItem currentPage: settingsPage.shown ? settingsPage
                                          : stagePage.shown ? stagePage
                                          : personalStagePage.shown ? personalStagePage
                                          : freePracticePage.shown ? freePracticePage
                                          : sendingPracticePage.shown ? sendingPracticePage
                                          : qsoPage.shown ? qsoPage
                                          : referencePage.shown ? referencePage
                                          : examPage.shown ? examPage
                                          : certificatePage.shown ? certificatePage
                                          : aboutPage.shown ? aboutPage
                                          : rankingPage.shown ? rankingPage
                                          : kochPage.shown ? kochPage
                                          : progressPage.shown ? progressPage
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
                    shown: trailMapPage.shown
                    learner: area.learner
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
                    shown: settingsPage.shown
                    learner: area.learner
                    audio: area.audio
                    paddles: area.paddles
                    actions: area.actions
                }
            }
        }

        LazyItem {
            id: stagePage
            objectName: "stagePage"
            readonly property bool shown: area.frame.page === FrameViewModel.StagePage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                StageScreen {
                    width: stagePage.width
                    shown: stagePage.shown
                    learner: area.learner
                    audio: area.audio
                    paddles: area.paddles
                    keyingTimeline: area.keyingTimeline
                    stageId: area.frame.stageId
                    stageNumber: area.frame.stageNumber
                    nextStageId: area.frame.nextStageId
                }
            }
        }

        LazyItem {
            id: personalStagePage
            objectName: "personalStagePage"
            readonly property bool shown: area.frame.page === FrameViewModel.PersonalStagePage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                PersonalStageScreen {
                    width: personalStagePage.width
                    shown: personalStagePage.shown
                    learner: area.learner
                    audio: area.audio
                    keyingTimeline: area.keyingTimeline
                    stageId: area.frame.stageId
                    stageNumber: area.frame.stageNumber
                    nextStageId: area.frame.nextStageId
                }
            }
        }

        LazyItem {
            id: freePracticePage
            objectName: "freePracticePage"
            readonly property bool shown: area.frame.page === FrameViewModel.FreePracticePage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                FreePracticeScreen {
                    width: freePracticePage.width
                    shown: freePracticePage.shown
                    learner: area.learner
                    audio: area.audio
                    keyingTimeline: area.keyingTimeline
                    downloads: area.downloads
                }
            }
        }

        LazyItem {
            id: sendingPracticePage
            objectName: "sendingPracticePage"
            readonly property bool shown: area.frame.page === FrameViewModel.SendingPracticePage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                SendingPracticeScreen {
                    width: sendingPracticePage.width
                    shown: sendingPracticePage.shown
                    learner: area.learner
                    audio: area.audio
                    keyingTimeline: area.keyingTimeline
                }
            }
        }

        LazyItem {
            id: qsoPage
            objectName: "qsoPage"
            readonly property bool shown: area.frame.page === FrameViewModel.QsoPage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                QsoScreen {
                    width: qsoPage.width
                    shown: qsoPage.shown
                    learner: area.learner
                    audio: area.audio
                    downloads: area.downloads
                }
            }
        }

        LazyItem {
            id: referencePage
            objectName: "referencePage"
            readonly property bool shown: area.frame.page === FrameViewModel.ReferencePage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                ReferenceScreen {
                    width: referencePage.width
                    shown: referencePage.shown
                    audio: area.audio
                }
            }
        }

        LazyItem {
            id: examPage
            objectName: "examPage"
            readonly property bool shown: area.frame.page === FrameViewModel.ExamPage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                ExamScreen {
                    width: examPage.width
                    shown: examPage.shown
                    learner: area.learner
                    audio: area.audio
                    paddles: area.paddles
                    unlocked: area.frame.examUnlocked
                }
            }
        }

        LazyItem {
            id: certificatePage
            objectName: "certificatePage"
            readonly property bool shown: area.frame.page === FrameViewModel.CertificatePage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                CertificateScreen {
                    width: certificatePage.width
                    shown: certificatePage.shown
                    learner: area.learner
                    certificateServices: area.certificateServices
                }
            }
        }

        LazyItem {
            id: aboutPage
            objectName: "aboutPage"
            readonly property bool shown: area.frame.page === FrameViewModel.AboutPage
                                          && area.updates !== null
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                AboutScreen {
                    width: aboutPage.width
                    shown: aboutPage.shown
                    updates: area.updates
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
                    shown: rankingPage.shown
                    learner: area.learner
                    online: area.online
                }
            }
        }

        LazyItem {
            id: kochPage
            objectName: "kochPage"
            readonly property bool shown: area.frame.page === FrameViewModel.KochPage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                KochScreen {
                    width: kochPage.width
                    shown: kochPage.shown
                    learner: area.learner
                    audio: area.audio
                    downloads: area.downloads
                }
            }
        }

        LazyItem {
            id: progressPage
            objectName: "progressPage"
            readonly property bool shown: area.frame.page === FrameViewModel.ProgressPage
            width: flick.width
            visible: shown
            wanted: shown || item !== null
            component: Component {
                ProgressScreen {
                    width: progressPage.width
                    shown: progressPage.shown
                    learner: area.learner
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
                    shown: adminPage.shown
                    online: area.online
                }
            }
        }
    }
}

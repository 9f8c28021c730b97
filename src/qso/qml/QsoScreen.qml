pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Practice
import Ritmora.Qso

// The QSO simulator ("qso"): a contact on a simulated band, keyed with the paddle. The
// stations' words are heard, not shown, until the learner reveals an over; what was copied
// goes into the log form, and every contact into the log. The frame sets the width and
// scrolls the whole height.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it leaves the air, stops its sound and waits and
    // stops listening.
    property bool shown: true
    required property AudioEngine audio
    property DownloadSaver downloads: null

    readonly property alias viewModel: vm

    implicitHeight: content.y + content.height + Theme.pageMargin

    QsoViewModel {
        id: vm
        learner: screen.learner
        engine: screen.audio
        downloads: screen.downloads
        active: screen.shown
        onAnnounce: (message) => announcer.say(message)
    }

    Announcer { id: announcer }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(Theme.contentMaxWidth, screen.width - 2 * Theme.pageMargin))
        spacing: 24

        ScreenHeader {
            width: parent.width
            eyebrow: "Simulador de QSO"
            title: "No ar <font color=\"" + Theme.amber + "\">antes do ar</font>"
            lead: "Responda a um CQ, chame CQ num pileup ou faça um concurso. Copie de ouvido, anote no log e responda com o paddle."
        }

        SegmentedChoice {
            objectName: "modeChoice"
            width: parent.width
            label: "Modo"
            options: vm.modes
            value: vm.mode
            enabled: !vm.onAir
            onActivated: (value) => vm.choose(value)
        }

        SegmentedChoice {
            objectName: "pileupChoice"
            visible: vm.mode === "chamar"
            width: Math.min(parent.width, 520)
            label: "Estações no pileup"
            options: vm.pileupSizes
            value: vm.pileupSize
            enabled: !vm.onAir
            onActivated: (value) => vm.pileupSize = value
        }

        SegmentedChoice {
            objectName: "minutesChoice"
            visible: vm.mode === "concurso"
            width: Math.min(parent.width, 420)
            label: "Minutos de concurso"
            options: vm.contestLengths
            value: vm.contestMinutes
            enabled: !vm.onAir
            onActivated: (value) => vm.contestMinutes = value
        }

        Item {
            id: columns
            readonly property bool wide: width >= 900
            readonly property real gap: 24
            readonly property real sideWidth: wide ? 380 : width
            width: parent.width
            height: wide ? Math.max(airPanel.height, form.height) : form.y + form.height

            Panel {
                id: airPanel
                objectName: "airPanel"
                width: columns.wide ? columns.width - columns.sideWidth - columns.gap : columns.width
                title: "No ar"

                AppText {
                    objectName: "statusText"
                    width: parent.width
                    text: vm.status
                    kind: TextKind.Lead
                    wrapMode: Text.WordWrap
                }
                AppText {
                    objectName: "contestEndsText"
                    visible: vm.contestEndsAt.length > 0
                    width: parent.width
                    text: vm.contestEndsAt
                    color: Theme.amber
                }
                AppText {
                    objectName: "promptText"
                    width: parent.width
                    text: vm.prompt
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                }

                Row {
                    spacing: 12
                    AppButton {
                        objectName: "airButton"
                        text: vm.onAir ? "Sair do ar" : "Entrar no ar"
                        look: vm.onAir ? ButtonLook.Secondary : ButtonLook.Primary
                        iconName: vm.onAir ? "" : "play"
                        enterPriority: vm.onAir ? 0 : 2
                        onClicked: vm.onAir ? vm.stop() : vm.start()
                    }
                    AppButton {
                        objectName: "overButton"
                        visible: vm.onAir
                        look: ButtonLook.Secondary
                        text: "Câmbio"
                        enterPriority: 1
                        onClicked: vm.endOver()
                    }
                    AppButton {
                        objectName: "revealButton"
                        visible: vm.onAir || vm.revealedText.length > 0 || vm.canReveal
                        enabled: vm.canReveal
                        look: ButtonLook.Ghost
                        text: "Revelar"
                        onClicked: vm.reveal()
                    }
                }

                Rectangle {
                    objectName: "keyedWell"
                    width: parent.width
                    height: keyedColumn.height + 24
                    radius: Theme.radius
                    color: Theme.page
                    border.color: Theme.border
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Seu câmbio: " + (vm.keyedText.length > 0 ? vm.keyedText : "vazio")

                    Column {
                        id: keyedColumn
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 6
                        AppText {
                            text: "Seu câmbio"
                            kind: TextKind.Label
                            Accessible.ignored: true
                        }
                        AppText {
                            objectName: "keyedText"
                            width: parent.width
                            text: vm.keyedText.length > 0 ? vm.keyedText + (vm.pending.length > 0 ? " " + vm.pending : "")
                                                         : (vm.onAir ? "Manipule com o paddle…" : "—")
                            kind: TextKind.Mono
                            wrapMode: Text.WrapAnywhere
                            Accessible.ignored: true
                        }
                    }
                }

                AppButton {
                    objectName: "clearOverButton"
                    visible: vm.keyedText.length > 0
                    look: ButtonLook.Ghost
                    compact: true
                    text: "Apagar câmbio"
                    onClicked: vm.clearOver()
                }

                AppText {
                    objectName: "revealedText"
                    visible: vm.revealedText.length > 0
                    width: parent.width
                    text: vm.revealedText
                    kind: TextKind.Mono
                    color: Theme.amber
                    wrapMode: Text.WordWrap
                    Accessible.name: "Texto da estação: " + vm.revealedText
                }
            }

            QsoLogForm {
                id: form
                x: columns.wide ? airPanel.width + columns.gap : 0
                y: columns.wide ? 0 : airPanel.height + columns.gap
                width: columns.sideWidth
                viewModel: vm
            }
        }

        QsoFigures {
            width: parent.width
            viewModel: vm
        }

        QsoLogTable {
            width: parent.width
            viewModel: vm
        }
    }
}

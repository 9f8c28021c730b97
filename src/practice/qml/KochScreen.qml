pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Morse
import Ritmora.State
import Ritmora.Audio
import Ritmora.Practice
import Ritmora.DrillWidgets

// The Koch copy practice ("koch"): the lesson with its buttons, the strip of every Koch
// character, then by phase the new character and "Iniciar cópia", the copy being played with
// the field to type it in, or the correction. Beside it, the lesson's characters. Hidden, the
// view model stops its sound and its wait. The frame sets the width and scrolls the whole
// height.
Item {
    id: screen

    required property LearnerStateBridge learner
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true
    required property AudioEngine audio
    // Where "Salvar áudio" saves; without it the button is hidden.
    property DownloadSaver downloads: null

    readonly property alias viewModel: vm

    implicitHeight: content.y + content.height + Theme.pageMargin

    KochViewModel {
        id: vm
        learner: screen.learner
        audio: screen.audio
        downloads: screen.downloads
        active: screen.shown
        onCopyFocusRequested: (copyBody.item as KochCopyBody)?.focusField()
        onResultChanged: if (vm.phase === KochPhase.Result) announcer.say(vm.resultSpoken)
        onSaveChanged: if (vm.saveNote.length > 0) announcer.say(vm.saveNote)
        // The button that was pressed went with its phase: the keyboard goes on in the new one.
        onPhaseChanged: focusTimer.restart()
    }

    // Once the new phase's body is made.
    Timer {
        id: focusTimer
        interval: 0
        onTriggered: {
            if (!screen.shown)
                return
            if (vm.phase === KochPhase.Ready)
                (readyBody.item as KochReadyBody)?.focusFirst()
            else if (vm.phase === KochPhase.Result)
                (resultBody.item as KochResultBody)?.focusFirst()
        }
    }

    Announcer {
        id: announcer
    }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(Theme.contentMaxWidth, screen.width - 2 * Theme.pageMargin))
        spacing: Theme.sectionSpacing

        ScreenHeader {
            width: parent.width
            eyebrow: "Cópia · método Koch"
            title: vm.title
            lead: vm.lead

            AppButton {
                objectName: "previousLessonButton"
                look: ButtonLook.Secondary
                iconName: "arrowLeft"
                text: "Lição anterior"
                enabled: vm.canGoBack
                onClicked: vm.previousLesson()
            }
            AppButton {
                objectName: "nextLessonButton"
                look: ButtonLook.Secondary
                iconName: "arrowRight"
                iconAfter: true
                text: "Próxima lição"
                enabled: vm.canGoForward
                onClicked: vm.nextLesson()
            }
        }

        KochStrip {
            width: parent.width
            viewModel: vm
        }

        Item {
            id: columns
            readonly property bool wide: width >= 860
            readonly property real gap: 24
            readonly property real sideWidth: wide ? 320 : width
            width: parent.width
            height: wide ? Math.max(mainColumn.height, side.height) : side.y + side.height

            Column {
                id: mainColumn
                width: columns.wide ? columns.width - columns.sideWidth - columns.gap : columns.width
                spacing: columns.gap

                Panel {
                    id: main
                    objectName: "mainPanel"
                    width: parent.width

                    LazyItem {
                        id: readyBody
                        objectName: "readyBody"
                        width: parent.width
                        keep: false
                        wanted: screen.shown && vm.phase === KochPhase.Ready
                        visible: wanted
                        component: Component {
                            KochReadyBody {
                                width: readyBody.width
                                viewModel: vm
                            }
                        }
                    }
                    LazyItem {
                        id: copyBody
                        objectName: "copyBody"
                        width: parent.width
                        keep: false
                        wanted: screen.shown && vm.phase === KochPhase.Playing
                        visible: wanted
                        component: Component {
                            KochCopyBody {
                                width: copyBody.width
                                viewModel: vm
                                audio: screen.audio
                            }
                        }
                    }
                    LazyItem {
                        id: resultBody
                        objectName: "resultBody"
                        width: parent.width
                        keep: false
                        wanted: screen.shown && vm.phase === KochPhase.Result
                        visible: wanted
                        component: Component {
                            KochResultBody {
                                width: resultBody.width
                                viewModel: vm
                            }
                        }
                    }
                }

                BandConditionsPanel {
                    objectName: "bandPanel"
                    width: parent.width
                    learner: screen.learner
                    audio: screen.audio
                    samplesAllowed: !vm.playing
                }
            }

            Panel {
                id: side
                objectName: "sidePanel"
                title: "Caracteres desta lição"
                x: columns.wide ? mainColumn.width + columns.gap : 0
                y: columns.wide ? 0 : mainColumn.height + columns.gap
                width: columns.sideWidth

                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: vm.lessonCharacters
                        // The longest patterns (".", "?", the figures) are wider than a
                        // letter: the cells widen with them rather than run into each other.
                        delegate: Column {
                            id: cell
                            required property string modelData
                            spacing: 6
                            width: Math.max(36, glyph.implicitWidth + 6)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData + ", "
                                             + MorseText.spokenPattern(MorseText.patternOf(modelData))
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: parent.modelData
                                kind: TextKind.Mono
                                font.pixelSize: 18
                                font.weight: Font.DemiBold
                                Accessible.ignored: true
                            }
                            PatternGlyph {
                                id: glyph
                                anchors.horizontalCenter: parent.horizontalCenter
                                code: MorseText.patternOf(cell.modelData)
                                size: GlyphSize.ExtraSmall
                                Accessible.ignored: true
                            }
                        }
                    }
                }
                AppText {
                    width: parent.width
                    text: "Ajuste velocidade, Farnsworth e tamanho dos grupos em Ajustes. Letras fracas aparecem com mais frequência."
                    kind: TextKind.Caption
                    wrapMode: Text.WordWrap
                }
                AppText {
                    objectName: "sentGroups"
                    visible: vm.phase === KochPhase.Result
                    width: parent.width
                    text: "Enviado: " + vm.groups
                    kind: TextKind.Mono
                    font.pixelSize: 13
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}

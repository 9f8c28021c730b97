pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Ritmora.Theme
import Ritmora.Morse

// The welcome's backdrop: eight lines of familiar calls in small Morse glyphs drifting slowly
// across. Line i sits at 8 + 11.5 × i per cent of the height and crosses in 38 + 9 × (i mod 4)
// seconds, as if it had started 7 × i seconds ago. Each line is moved by one animation, which
// pauses while the rain or its window cannot be seen. Decoration only: hidden from assistive
// technology.
Item {
    id: rain

    readonly property var lines: ["CQ CQ DE", "73 88", "QTH QSL", "5NN TU", "PARIS", "GM OM", "SOS",
                                  "QRZ?"]
    // Whether the lines drift now: not while hidden or while the window is minimised or hidden.
    readonly property bool moving: visible && Window.window !== null
                                   && Window.visibility !== Window.Minimized
                                   && Window.visibility !== Window.Hidden

    clip: true
    Accessible.ignored: true

    Repeater {
        model: rain.lines

        delegate: Item {
            id: line

            required property string modelData
            required property int index

            readonly property int period: (38 + 9 * (index % 4)) * 1000
            // The share of its crossing the line has made when the rain appears.
            readonly property real head: (7000 * index % period) / period
            property real progress

            objectName: "rainLine"
            // From just past the right edge to just past the left one.
            x: rain.width - (rain.width + width) * ((progress + head) % 1)
            y: rain.height * (8 + 11.5 * index) / 100 - height / 2
            width: words.implicitWidth
            height: words.implicitHeight
            // Nearer lines a touch brighter, for depth.
            opacity: [0.30, 0.20, 0.26, 0.16, 0.28, 0.18, 0.24, 0.20][index]
            Accessible.ignored: true

            NumberAnimation on progress {
                objectName: "drift"
                from: 0
                to: 1
                duration: line.period
                loops: Animation.Infinite
                paused: !rain.moving
            }

            Row {
                id: words
                // A word space of seven units, a letter space of three (5-pixel units).
                spacing: 35

                Repeater {
                    model: line.modelData.split(" ")

                    delegate: Row {
                        id: word
                        required property string modelData
                        spacing: 15

                        Repeater {
                            model: word.modelData.split("")

                            delegate: PatternGlyph {
                                required property string modelData
                                anchors.verticalCenter: parent.verticalCenter
                                code: MorseText.patternOf(modelData)
                                size: GlyphSize.Small
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }
}

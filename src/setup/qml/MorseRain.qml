pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Ritmora.Theme
import Ritmora.Morse

// The welcome's backdrop: eight lines of familiar calls in small Morse glyphs drifting slowly
// across. Line i sits at 8 + 11.5 × i per cent of the height and crosses in 38 + 9 × (i mod 4)
// seconds, as if it had started 7 × i seconds ago. One clock steps every line together five
// times a second, each to a whole pixel, and each line is drawn once into a layer that is only
// moved: the window redraws the strips that moved five times a second, not the whole scene at
// the display's rate. A frame costs about 1.3 ms of the interface thread on the software
// renderer whatever moved, so the rate sets the cost: 0.8 % of a core at rest, against 6.6 %
// at 60 frames a second (a faint line steps 8 to 13 pixels; the rain is decoration). The clock
// stops while the rain or its window cannot be seen. Decoration only: hidden from
// assistive technology.
Item {
    id: rain

    readonly property var lines: ["CQ CQ DE", "73 88", "QTH QSL", "5NN TU", "PARIS", "GM OM", "SOS",
                                  "QRZ?"]
    // Whether the lines drift now: not while hidden or while the window is minimised or hidden.
    readonly property bool moving: visible && Window.window !== null
                                   && Window.visibility !== Window.Minimized
                                   && Window.visibility !== Window.Hidden

    // Milliseconds the rain has drifted; advanced by `step` while moving.
    property real elapsed: 0

    clip: true
    Accessible.ignored: true

    Timer {
        id: step
        objectName: "drift"
        interval: 200
        repeat: true
        running: rain.moving
        onTriggered: rain.elapsed += interval
    }

    Repeater {
        model: rain.lines

        delegate: Item {
            id: line

            required property string modelData
            required property int index

            readonly property int period: (38 + 9 * (index % 4)) * 1000
            // The share of its crossing the line has made when the rain appears.
            readonly property real head: (7000 * index % period) / period
            readonly property real progress: (rain.elapsed % period) / period

            objectName: "rainLine"
            // From just past the right edge to just past the left one, on whole pixels.
            x: Math.round(rain.width - (rain.width + width) * ((progress + head) % 1))
            y: rain.height * (8 + 11.5 * index) / 100 - height / 2
            width: words.implicitWidth
            height: words.implicitHeight
            // Nearer lines a touch brighter, for depth.
            opacity: [0.30, 0.20, 0.26, 0.16, 0.28, 0.18, 0.24, 0.20][index]
            Accessible.ignored: true
            // Its glyphs are drawn once; a step only moves the picture.
            layer.enabled: true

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

import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

// The figures: rings, tiles and the listening bars.
Item {
    id: page
    width: 500
    height: 400

    Component {
        id: ringComponent
        Rectangle {
            property alias ring: ring
            width: 120
            height: 120
            color: "black"
            ProgressRing {
                id: ring
            }
        }
    }

    Component {
        id: labelledRingComponent
        Item {
            property alias ring: ring
            property alias label: label
            width: 120
            height: 120
            ProgressRing {
                id: ring
                value: 0.68
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: "68%"
                }
            }
        }
    }

    Component {
        id: miniComponent
        Rectangle {
            property alias ring: ring
            width: 20
            height: 20
            color: "black"
            MiniRing {
                id: ring
            }
        }
    }

    Component {
        id: tileComponent
        StatTile {}
    }

    Component {
        id: barsComponent
        ListeningBars {}
    }

    // A point of a circle at `turns` of a full turn clockwise from twelve o'clock.
    function pointOnCircle(cx, cy, radius, turns) {
        const angle = turns * 2 * Math.PI
        return { x: Math.round(cx + radius * Math.sin(angle)), y: Math.round(cy - radius * Math.cos(angle)) }
    }

    TestCase {
        name: "ProgressRing"
        when: windowShown

        function make(value) {
            const box = createTemporaryObject(ringComponent, page, {})
            verify(box)
            box.ring.value = value
            tryCompare(box.ring, "drawnFraction", box.ring.fraction)
            return box
        }

        // Whether the arc covers the point at `turns` round the ring (the track alone is
        // dark over black; the arc is a bright amber).
        function lit(box, turns) {
            const p = page.pointOnCircle(60, 60, 55, turns)
            return grabImage(box).red(p.x, p.y) > 150
        }

        // Waits until the ring has been painted: the bottom of the track shows.
        function painted(box) {
            tryVerify(() => {
                return grabImage(box).red(60, 115) > 4
            })
        }

        function test_clamps_data() {
            return [
                { tag: "above one", value: 1.7, fraction: 1 },
                { tag: "below zero", value: -0.3, fraction: 0 },
                { tag: "not a number", value: NaN, fraction: 0 },
                { tag: "inside", value: 0.25, fraction: 0.25 }
            ]
        }

        function test_clamps(data) {
            const box = make(data.value)
            compare(box.ring.fraction, data.fraction)
            // Without a shown value the ring reads its label alone, never a number of its own.
            compare(box.ring.Accessible.name, "Progresso")
            painted(box)
            // The arc runs clockwise from the top over the fraction, and nowhere else: a
            // negative value must not draw backwards, one above 1 must close the circle.
            compare(lit(box, 0.12), data.fraction > 0.12)
            compare(lit(box, 0.5), data.fraction > 0.5)
            compare(lit(box, 0.88), data.fraction > 0.88)
        }

        // The screen reader hears the figure the centre shows, whatever the unrounded value.
        function test_reads_the_value_the_screen_shows() {
            const box = make(0.8961)
            box.ring.label = "Acerto"
            box.ring.valueText = "89%"
            compare(box.ring.Accessible.name, "Acerto: 89%")
        }

        function test_colours_follow_the_hue() {
            const box = createTemporaryObject(ringComponent, page, {})
            box.ring.hue = 36
            // hsl(36, 100 %, 75 %) and hsl(18, 100 %, 58 %)
            verify(Qt.colorEqual(box.ring.startColor, Qt.hsla(0.1, 1, 0.75, 1)))
            verify(Qt.colorEqual(box.ring.endColor, Qt.hsla(0.05, 1, 0.58, 1)))
            box.ring.hue = 10
            // 10 − 18 wraps round to 352.
            verify(Qt.colorEqual(box.ring.endColor, Qt.hsla(352 / 360, 1, 0.58, 1)))
        }

        function test_centre_content() {
            const box = createTemporaryObject(labelledRingComponent, page, {})
            verify(box)
            const centre = box.label.parent
            compare(centre.parent, box.ring)
            compare(centre.x + centre.width / 2, 60)
            compare(centre.y + centre.height / 2, 60)
            verify(centre.width <= 120 - 2 * box.ring.stroke)
        }
    }

    TestCase {
        name: "MiniRing"
        when: windowShown

        function amberAt(box, turns) {
            const p = page.pointOnCircle(10, 10, 7, turns)
            return grabImage(box).red(p.x, p.y) > 150
        }

        function test_arc_from_twelve_clockwise_data() {
            return [
                { tag: "half", value: 0.5, right: true, left: false },
                { tag: "above one", value: 3, right: true, left: true },
                { tag: "below zero", value: -0.5, right: false, left: false }
            ]
        }

        function test_arc_from_twelve_clockwise(data) {
            const box = createTemporaryObject(miniComponent, page, {})
            verify(box)
            box.ring.value = data.value
            // Painted once the faint track shows at the bottom.
            tryVerify(() => grabImage(box).red(10, 17) > 4)
            compare(amberAt(box, 0.25), data.right)
            compare(amberAt(box, 0.75), data.left)
        }
    }

    TestCase {
        name: "StatTile"
        when: windowShown

        function test_read_as_one_line() {
            const tile = createTemporaryObject(tileComponent, page,
                                               { label: "Precisão", value: "92", unit: "%" })
            verify(tile)
            compare(AccessibleProbe.role(tile), Accessible.StaticText)
            compare(AccessibleProbe.name(tile), "Precisão: 92 %")
            verify(AccessibleProbe.inTree(tile))
            tile.unit = ""
            tile.value = 14
            compare(AccessibleProbe.name(tile), "Precisão: 14")
        }
    }

    TestCase {
        name: "ListeningBars"
        when: windowShown

        function levels(bars) {
            const result = []
            for (let i = 0; i < bars.children.length; ++i)
                if (bars.children[i].objectName === "bar")
                    result.push(bars.children[i].level)
            return result
        }

        function test_moves_only_while_on() {
            const bars = createTemporaryObject(barsComponent, page, { on: false })
            verify(bars)
            const rest = levels(bars)
            compare(rest.length, 5)
            wait(200)
            compare(levels(bars), rest)

            bars.on = true
            tryVerify(() => JSON.stringify(levels(bars)) !== JSON.stringify(rest))

            bars.on = false
            compare(levels(bars), rest)
            wait(200)
            compare(levels(bars), rest)
        }

        function test_hidden_from_assistive_technology() {
            const bars = createTemporaryObject(barsComponent, page, { on: true })
            verify(bars)
            verify(!AccessibleProbe.inTree(bars))
            for (let i = 0; i < bars.children.length; ++i)
                verify(!AccessibleProbe.inTree(bars.children[i]))
        }
    }
}

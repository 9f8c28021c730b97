import QtQuick
import QtTest
import Ritmora.Morse
import Ritmora.Theme

Item {
    width: 400
    height: 100

    Component {
        id: glyphComponent
        PatternGlyph {}
    }

    TestCase {
        name: "PatternGlyph"
        when: windowShown

        function make(props) {
            const glyph = createTemporaryObject(glyphComponent, parent, props)
            verify(glyph)
            return glyph
        }

        function marks(glyph) {
            const found = []
            const row = glyph.children[0]
            for (let i = 0; i < row.children.length; ++i) {
                const child = row.children[i]
                if (child.objectName === "dit" || child.objectName === "dah")
                    found.push(child)
            }
            return found
        }

        function fillOf(mark) {
            for (let i = 0; i < mark.children.length; ++i)
                if (mark.children[i].objectName === "fill")
                    return mark.children[i]
            return null
        }

        function test_marks() {
            const glyph = make({ code: ".-.", size: GlyphSize.Medium })
            const m = marks(glyph)
            compare(m.length, 3)
            compare(m[0].objectName, "dit")
            compare(m[1].objectName, "dah")
            compare(m[0].width, 8)
            compare(m[1].width, 24)
            compare(m[0].height, 8)
            // 0.9 unit between marks
            compare(m[1].x - (m[0].x + m[0].width), 7.2)
            compare(glyph.implicitWidth, 8 + 24 + 8 + 2 * 7.2)
        }

        function test_sizes_data() {
            return [
                { tag: "extra small", size: GlyphSize.ExtraSmall, unit: 4 },
                { tag: "small", size: GlyphSize.Small, unit: 5 },
                { tag: "medium", size: GlyphSize.Medium, unit: 8 },
                { tag: "large", size: GlyphSize.Large, unit: 14 },
                { tag: "extra large", size: GlyphSize.ExtraLarge, unit: 20 }
            ]
        }

        function test_sizes(data) {
            const glyph = make({ code: "-", size: data.size })
            compare(glyph.unit, data.unit)
            compare(marks(glyph)[0].width, 3 * data.unit)
            compare(glyph.implicitHeight, data.unit)
        }

        function test_colours() {
            const bright = make({ code: ".-" })
            let m = marks(bright)
            compare(fillOf(m[0]).color, Qt.color("#5eead4"))
            compare(fillOf(m[1]).color, Qt.color("#ffb547"))
            const dim = make({ code: ".-", dim: true })
            m = marks(dim)
            compare(fillOf(m[0]).color, Theme.glyphDim)
            compare(fillOf(m[1]).color, Theme.glyphDim)
            // No halo on dimmed marks.
            compare(m[0].children[0].visible, false)
            compare(marks(bright)[0].children[0].visible, true)
        }

        function test_accessible_label() {
            const glyph = make({ code: ".-" })
            compare(glyph.Accessible.name, "ponto traço ")
        }

        function test_empty() {
            const glyph = make({ code: "" })
            compare(marks(glyph).length, 0)
            compare(glyph.implicitWidth, 0)
            compare(glyph.implicitHeight, 0)
        }

        function test_animate() {
            const glyph = make({ code: "..", animate: true })
            const m = marks(glyph)
            verify(m[0].scale < 1)
            tryCompare(m[0], "scale", 1, 1000)
            tryCompare(m[1], "scale", 1, 1000)
        }
    }
}

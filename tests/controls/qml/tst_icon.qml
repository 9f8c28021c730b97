import QtQuick
import QtTest
import Ritmora.Controls
import Ritmora.Testing

Item {
    id: page
    width: 300
    height: 300

    Component {
        id: iconComponent
        Rectangle {
            property alias icon: icon
            width: 48
            height: 48
            color: "black"
            Icon {
                id: icon
                anchors.fill: parent
                size: 48
            }
        }
    }

    TestCase {
        name: "Icon"
        when: windowShown

        readonly property var family: [
            "trophy", "map", "check", "lock", "medal", "sparkle", "antenna", "pulse", "ear", "telegraphKey",
            "book", "barChart", "gear", "gauge", "info", "chevron", "play", "swap", "stop",
            "refresh", "close", "arrowRight", "arrowLeft", "trash", "heart", "download", "copy",
            "sound"
        ]

        function picture(icon) {
            return icon.children[0]
        }

        // Every drawing must be a valid document that draws something.
        function test_every_icon_draws() {
            for (const name of family) {
                const box = createTemporaryObject(iconComponent, page, {})
                box.icon.name = name
                box.icon.color = "white"
                verify(picture(box.icon).known, name)
                let inked = 0
                tryVerify(() => {
                    const image = grabImage(box)
                    inked = 0
                    for (let y = 0; y < 48; y += 2)
                        for (let x = 0; x < 48; x += 2)
                            if (image.red(x, y) > 128)
                                ++inked
                    return inked > 10
                }, 5000, name + " draws nothing")
                // A line drawing, not a filled shape.
                verify(inked < 24 * 24 / 2, name + " is filled")
            }
        }

        function test_stroke_takes_the_colour() {
            const box = createTemporaryObject(iconComponent, page, {})
            box.icon.name = "stop"
            box.icon.color = "#ffb547"
            // The square's left edge runs down the middle of x = 6 of 24.
            tryVerify(() => {
                const image = grabImage(box)
                return image.red(12, 24) > 200 && image.green(12, 24) > 140
                        && image.green(12, 24) < 220 && image.blue(12, 24) < 110
            })
            box.icon.color = "#5eead4"
            tryVerify(() => {
                const image = grabImage(box)
                return image.red(12, 24) < 140 && image.green(12, 24) > 200
            })
        }

        function test_unknown_name_draws_nothing() {
            const box = createTemporaryObject(iconComponent, page, {})
            box.icon.color = "white"
            box.icon.name = "no such icon"
            verify(!picture(box.icon).known)
            waitForRendering(box)
            const image = grabImage(box)
            for (let y = 0; y < 48; y += 2)
                for (let x = 0; x < 48; x += 2)
                    verify(image.red(x, y) < 16, "ink at " + x + ", " + y)
        }

        // The same shape in another colour is the same drawing, tinted: the coverage matches.
        function test_a_colour_only_tints_data() {
            return [{ tag: "check" }, { tag: "gear" }, { tag: "heart" }]
        }

        function test_a_colour_only_tints(data) {
            const box = createTemporaryObject(iconComponent, page, {})
            box.icon.name = data.tag
            box.icon.color = "#ffffff"
            waitForRendering(box)
            const white = grabImage(box)
            box.icon.color = "#ff0000"
            waitForRendering(box)
            const red = grabImage(box)
            for (let y = 0; y < 48; ++y)
                for (let x = 0; x < 48; ++x)
                    verify(Math.abs(white.red(x, y) - red.red(x, y)) <= 2 && red.green(x, y) <= 2,
                           data.tag + " at " + x + ", " + y)
        }

        function test_hidden_from_assistive_technology() {
            const box = createTemporaryObject(iconComponent, page, {})
            box.icon.name = "trophy"
            verify(!AccessibleProbe.inTree(box.icon))
            verify(!AccessibleProbe.inTree(picture(box.icon)))
        }
    }
}

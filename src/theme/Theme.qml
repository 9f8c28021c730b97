pragma Singleton
import QtQuick
import Ritmora.Theme

// The program's one palette and type scale.
QtObject {
    // Surfaces
    readonly property color page: "#06080c"
    readonly property color surface: "#0c1017"
    readonly property color surfaceRaised: "#121824"
    readonly property color border: "#1d2533"
    readonly property color borderStrong: "#2a3446"

    // Text
    readonly property color text: "#e8edf5"
    readonly property color textMuted: "#9aa6b8"
    readonly property color textFaint: "#5f6b7e"

    // Accents: a dit is cyan, a dah amber, everywhere.
    readonly property color dit: "#5eead4"
    readonly property color dah: "#ffb547"
    readonly property color amber: "#ffb547"
    readonly property color inkOnAmber: "#1c1305"
    readonly property color glyphDim: "#4a5466"
    readonly property color success: "#4ade80"
    readonly property color danger: "#f87171"

    // Controls: the keyboard focus ring, the deeper end of amber fills, and the unfilled part
    // of tracks and rings.
    readonly property color focusRing: "#ffb547"
    readonly property color amberDeep: "#f59e0b"
    readonly property color track: Qt.rgba(1, 1, 1, 0.1)

    // Type
    readonly property string sans: "Inter"
    readonly property string mono: "JetBrains Mono"
    readonly property string serif: "Playfair Display"

    // Spacing and corners. Every screen keeps the same margins inside the content area and
    // grows no wider than contentMaxWidth, so lines stay readable on large monitors.
    readonly property int pageMargin: 48
    readonly property int contentMaxWidth: 1120
    readonly property int sectionSpacing: 32
    readonly property int radiusSmall: 6
    readonly property int radius: 10
    readonly property int radiusLarge: 16

    // Pixels per Morse unit for each GlyphSize.
    function glyphUnit(size: int): real {
        switch (size) {
        case GlyphSize.ExtraSmall: return 4
        case GlyphSize.Small: return 5
        case GlyphSize.Large: return 14
        case GlyphSize.ExtraLarge: return 20
        default: return 8
        }
    }
}

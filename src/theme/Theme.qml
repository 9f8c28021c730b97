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

    // The shades between the surfaces: the sunken well of text entries and tapes, the
    // sidebar's ground, and what a surface turns into under the pointer and when pressed.
    readonly property color well: "#080b11"
    readonly property color sidebar: "#080b10"
    readonly property color surfaceHoverFaint: "#0f141d"
    readonly property color surfaceHover: "#111722"
    readonly property color surfacePressed: "#151c29"
    readonly property color raisedHover: "#171e2b"
    readonly property color raisedPressed: "#1c2432"
    readonly property color borderHover: "#3a465a"
    readonly property color textSoft: "#c9d2df"

    // Buttons: a disabled face, the amber face under the pointer, and the danger look's face,
    // border and ink.
    readonly property color buttonDisabled: "#10151e"
    readonly property color amberHover: "#ffc267"
    readonly property color dangerFill: "#3a1717"
    readonly property color dangerHover: "#4a1c1c"
    readonly property color dangerPressed: "#5b2020"
    readonly property color dangerBorder: "#7f2d2d"
    readonly property color dangerInk: "#fecaca"

    // Other controls: the switch's track when off, the slider's handle, the amber tile's
    // ground and figure, the paddle pad at rest, the ink on a finished trail node.
    readonly property color switchTrack: "#19202c"
    readonly property color switchTrackHover: "#1f2735"
    readonly property color handle: "#fdf6ea"
    readonly property color handlePressed: "#fff3de"
    readonly property color amberWell: "#1a1408"
    readonly property color amberLight: "#ffd08a"
    readonly property color padRest: "#0a0e15"
    readonly property color inkOnTint: "#0b0f16"
    // The fills of the exam's progress bars, sending and receiving.
    readonly property color barAmber: Qt.hsla(36 / 360, 1, 0.62, 1)
    readonly property color barCyan: Qt.hsla(168 / 360, 0.8, 0.62, 1)

    // Grounds of their own: the notice banner, the welcome's top, the certificate's preview
    // behind the night and the paper design.
    readonly property color noticeGround: "#2a1d08"
    readonly property color welcomeTop: "#0a0c12"
    readonly property color certificateNight: "#05070b"
    readonly property color certificatePaper: "#2a2620"

    // Medals, the third chart colour, and plain white and black for washes and shadows.
    readonly property color gold: "#ffd166"
    readonly property color silver: "#cbd5e1"
    readonly property color bronze: "#d4915a"
    readonly property color violet: "#a78bfa"
    readonly property color white: "#ffffff"
    readonly property color black: "#000000"

    // `base` with opacity `a` (0 to 1): washes, glows and shadows are theme colours made
    // see-through.
    function alpha(base: color, a: real): color {
        return Qt.rgba(base.r, base.g, base.b, a)
    }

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

import QtQuick

// The colours of one step, from its hue: the accent that marks it (node, eyebrow, bar,
// action), a softer one for its secondary texts, and faint washes for its surfaces.
QtObject {
    property int hue: 0

    readonly property real h: ((hue % 360) + 360) % 360 / 360
    readonly property color accent: Qt.hsla(h, 0.86, 0.68, 1)
    readonly property color accentDeep: Qt.hsla(h, 0.78, 0.56, 1)
    readonly property color soft: Qt.hsla(h, 0.40, 0.72, 1)

    function wash(alpha: real): color {
        return Qt.hsla(h, 0.86, 0.62, alpha)
    }
}

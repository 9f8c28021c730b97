import QtQuick
import Ritmora.Theme

// A circular gauge: over a faint full circle, an arc from the top, clockwise, covering `value`
// (clamped to 0..1) of the circle. The arc runs from a light tint of `hue` to a deeper one 18
// degrees before it. Children go in the centre. A change of value glides to the new arc.
Item {
    id: ring

    property real value: 0
    property real size: 120
    property real stroke: 10
    property real hue: 36
    // What a screen reader says before the value.
    property string label: "Progresso"
    // The value as the screen shows it in the centre ("89%"), so both say the same number.
    property string valueText: ""

    default property alias content: centre.data

    readonly property real fraction: Math.min(1, Math.max(0, isNaN(value) ? 0 : value))
    readonly property color startColor: Qt.hsla(((hue % 360) + 360) % 360 / 360, 1, 0.75, 1)
    readonly property color endColor: Qt.hsla((((hue - 18) % 360) + 360) % 360 / 360, 1, 0.58, 1)

    // The fraction the arc shows right now, following `fraction`.
    property real drawnFraction: fraction
    Behavior on drawnFraction {
        NumberAnimation { duration: 520; easing.type: Easing.OutCubic }
    }

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.ProgressBar
    Accessible.name: valueText.length > 0 ? label + ": " + valueText : label

    onDrawnFractionChanged: canvas.requestPaint()
    onStartColorChanged: canvas.requestPaint()
    onEndColorChanged: canvas.requestPaint()
    onStrokeChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        antialiasing: true
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const side = Math.min(width, height)
            const cx = width / 2
            const cy = height / 2
            const radius = (side - ring.stroke) / 2
            if (radius <= 0)
                return
            ctx.lineWidth = ring.stroke
            ctx.lineCap = "round"

            ctx.strokeStyle = Theme.alpha(Theme.white, 0.07)
            ctx.beginPath()
            ctx.arc(cx, cy, radius, 0, 2 * Math.PI)
            ctx.stroke()

            const f = ring.drawnFraction
            if (f <= 0)
                return
            // The conical gradient turns counter-clockwise from its start angle. Starting it
            // just before the top (by the round cap's reach) keeps the whole start cap in the
            // light tint; positions then fall from 1 at the start of the arc to its end.
            const cap = (ring.stroke / 2) / radius / (2 * Math.PI)
            const gradient = ctx.createConicalGradient(cx, cy, Math.PI / 2 + cap * 2 * Math.PI)
            const endPosition = Math.max(0, 1 - cap - f)
            gradient.addColorStop(0, ring.endColor)
            gradient.addColorStop(endPosition, ring.endColor)
            gradient.addColorStop(Math.min(1, 1 - cap), ring.startColor)
            gradient.addColorStop(1, ring.startColor)
            ctx.strokeStyle = gradient
            ctx.beginPath()
            const start = -Math.PI / 2
            ctx.arc(cx, cy, radius, start, start + f * 2 * Math.PI, false)
            ctx.stroke()
        }
    }

    Item {
        id: centre
        anchors.centerIn: parent
        width: Math.max(0, ring.width - 2 * ring.stroke - 8)
        height: Math.max(0, ring.height - 2 * ring.stroke - 8)
    }
}

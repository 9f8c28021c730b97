import QtQuick
import Ritmora.Theme

// The small progress ring at the end of a sidebar entry: a faint circle and an amber arc from
// twelve o'clock, clockwise, over `value` (0..1) of the circle.
Item {
    id: ring

    property real value: 0
    readonly property real fraction: Math.min(1, Math.max(0, isNaN(value) ? 0 : value))

    implicitWidth: 20
    implicitHeight: 20
    Accessible.ignored: true

    onFractionChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.centerIn: parent
        width: 20
        height: 20
        antialiasing: true

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 2.5
            ctx.lineCap = "round"
            ctx.strokeStyle = Theme.track
            ctx.beginPath()
            ctx.arc(10, 10, 7, 0, 2 * Math.PI)
            ctx.stroke()
            if (ring.fraction <= 0)
                return
            ctx.strokeStyle = Theme.amber
            ctx.beginPath()
            ctx.arc(10, 10, 7, -Math.PI / 2, -Math.PI / 2 + ring.fraction * 2 * Math.PI, false)
            ctx.stroke()
        }
    }
}

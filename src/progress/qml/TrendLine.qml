import QtQuick
import Ritmora.Theme

// The accuracy of the recent sessions as a line, oldest on the left, over a fill that fades
// towards the bottom edge. The points come ready in its 300 x 74 area; it draws only when
// they change. A screen reader reads `spoken`, the figures in words.
Canvas {
    id: line

    // Points in the 300 x 74 area.
    property var points: []
    property string spoken: ""

    implicitWidth: 300
    implicitHeight: 74

    Accessible.role: Accessible.Graphic
    Accessible.name: spoken

    onPointsChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (points.length < 2)
            return
        const sx = width / 300
        const sy = height / 74
        ctx.beginPath()
        ctx.moveTo(points[0].x * sx, points[0].y * sy)
        for (let i = 1; i < points.length; ++i)
            ctx.lineTo(points[i].x * sx, points[i].y * sy)
        ctx.lineTo(points[points.length - 1].x * sx, height)
        ctx.lineTo(points[0].x * sx, height)
        ctx.closePath()
        const fade = ctx.createLinearGradient(0, 0, 0, height)
        fade.addColorStop(0, Theme.alpha(Theme.amber, 0.32))
        fade.addColorStop(1, Theme.alpha(Theme.amber, 0))
        ctx.fillStyle = fade
        ctx.fill()

        ctx.beginPath()
        ctx.moveTo(points[0].x * sx, points[0].y * sy)
        for (let j = 1; j < points.length; ++j)
            ctx.lineTo(points[j].x * sx, points[j].y * sy)
        ctx.lineWidth = 2
        ctx.lineJoin = "round"
        ctx.strokeStyle = Theme.amber
        ctx.stroke()
    }
}

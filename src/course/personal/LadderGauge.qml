import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// The speed ladder's gauge: a half circle whose amber arc fills `fill` of it, the speed and
// "PPM" in the middle. Drawn again only when the fill changes.
Item {
    id: gauge

    property real fill: 0
    property int wpm: 0

    implicitWidth: 260
    implicitHeight: 150

    Accessible.role: Accessible.StaticText
    Accessible.name: "Velocidade: " + wpm + " PPM"

    onFillChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        antialiasing: true
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const stroke = 14
            const cx = width / 2
            const cy = height - stroke / 2 - 4
            const radius = Math.min(width / 2, height) - stroke
            if (radius <= 0)
                return
            ctx.lineWidth = stroke
            ctx.lineCap = "round"
            ctx.strokeStyle = Theme.alpha(Theme.white, 0.07)
            ctx.beginPath()
            ctx.arc(cx, cy, radius, Math.PI, 2 * Math.PI)
            ctx.stroke()
            const f = Math.max(0, Math.min(1, gauge.fill))
            if (f <= 0)
                return
            ctx.strokeStyle = Theme.amber
            ctx.beginPath()
            ctx.arc(cx, cy, radius, Math.PI, Math.PI + f * Math.PI)
            ctx.stroke()
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            kind: TextKind.Mono
            text: gauge.wpm
            font.pixelSize: 44
            font.weight: Font.Bold
            Accessible.ignored: true
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            kind: TextKind.Caption
            text: "PPM"
            Accessible.ignored: true
        }
    }
}

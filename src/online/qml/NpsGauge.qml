import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// The month's Net Promoter Score on a half circle from -100 to +100: the arc filled to the
// score, green from 50, amber from 0, red below, grey when there is no score yet.
Item {
    id: gauge

    // The score from -100 to 100, or undefined when the month has none.
    property var nps: undefined

    readonly property bool known: nps !== undefined && nps !== null
    readonly property color tone: !known ? Theme.textFaint
                                : nps >= 50 ? Theme.success
                                : nps >= 0 ? Theme.amber : Theme.danger
    readonly property real fraction: known ? Math.max(0, Math.min(1, (nps + 100) / 200)) : 0
    readonly property string shown: !known ? "–" : nps > 0 ? "+" + nps : String(nps)

    implicitWidth: 180
    implicitHeight: 118

    Accessible.role: Accessible.StaticText
    Accessible.name: known ? "NPS do mês: " + shown : "NPS do mês: sem respostas"

    onFractionChanged: canvas.requestPaint()
    onToneChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        width: 180
        height: 104
        anchors.horizontalCenter: parent.horizontalCenter
        Accessible.ignored: true
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 14
            ctx.lineCap = "round"
            ctx.strokeStyle = Theme.alpha(Theme.white, 0.1)
            ctx.beginPath()
            ctx.arc(90, 94, 70, Math.PI, 2 * Math.PI, false)
            ctx.stroke()
            if (gauge.fraction > 0) {
                ctx.strokeStyle = gauge.tone
                ctx.beginPath()
                ctx.arc(90, 94, 70, Math.PI, Math.PI + gauge.fraction * Math.PI, false)
                ctx.stroke()
            }
        }
    }

    AppText {
        x: canvas.x + 90 - width / 2
        y: 84 - height
        text: gauge.shown
        kind: TextKind.Mono
        font.pixelSize: 30
        font.weight: Font.Bold
        color: gauge.known ? gauge.tone : Theme.textMuted
        Accessible.ignored: true
    }
    AppText {
        x: canvas.x + 20 - width / 2
        y: 103 - height / 2 + 4
        text: "-100"
        kind: TextKind.Caption
        font.pixelSize: 11
        Accessible.ignored: true
    }
    AppText {
        x: canvas.x + 160 - width / 2
        y: 103 - height / 2 + 4
        text: "+100"
        kind: TextKind.Caption
        font.pixelSize: 11
        Accessible.ignored: true
    }
}

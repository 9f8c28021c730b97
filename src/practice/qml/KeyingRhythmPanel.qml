pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Practice

// "Ritmo do seu manipulado": how evenly the learner keys, measured from their own tones of
// this run: the score, the dah-to-dit ratio, each kind of gap against its ideal with a small
// histogram in half units, and one line of advice. Shown once there is enough keying; a
// screen reader hears the advice when what it is about changes (not with every tone), and
// reads every figure in words.
Panel {
    id: panel

    required property KeyingRhythm rhythm

    visible: rhythm.shown
    title: "Ritmo do seu manipulado"
    Accessible.role: Accessible.Grouping
    Accessible.name: "Ritmo do seu manipulado"
    Accessible.description: rhythm.spoken

    Announcer { id: announcer }

    Connections {
        target: panel.rhythm
        function onAdviceTopicChanged() { announcer.say(panel.rhythm.advice) }
    }

    Row {
        id: tiles
        width: parent.width
        spacing: 12
        readonly property real tileWidth: (width - spacing) / 2
        StatTile {
            objectName: "rhythmScoreTile"
            width: tiles.tileWidth
            label: "Nota do ritmo"
            value: String(panel.rhythm.score)
            unit: "/ 100"
            accent: true
        }
        StatTile {
            objectName: "rhythmRatioTile"
            width: tiles.tileWidth
            label: "Traço : ponto (ideal 1:3)"
            value: panel.rhythm.ratio
            unit: panel.rhythm.marks
        }
    }

    Row {
        id: histograms
        width: parent.width
        spacing: 16
        readonly property real cellWidth: (width - 2 * spacing) / 3

        Repeater {
            model: panel.rhythm.gaps
            delegate: Column {
                id: gap
                required property rhythmGap modelData
                readonly property list<int> counts: modelData.counts
                readonly property int most: Math.max(1, Math.max.apply(Math, counts))
                width: histograms.cellWidth
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.spoken

                AppText {
                    text: gap.modelData.name
                    kind: TextKind.Label
                    Accessible.ignored: true
                }
                AppText {
                    text: "média " + gap.modelData.mean + " · ideal " + gap.modelData.ideal
                          + (gap.modelData.ideal === 1 ? " unidade" : " unidades")
                    kind: TextKind.Mono
                    font.pixelSize: 12
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
                // One bar per half unit from 0 to 10 (the last holds the longer ones); the
                // amber line marks the ideal.
                Item {
                    id: chart
                    width: parent.width
                    height: 56
                    Accessible.ignored: true
                    readonly property real barWidth: width / gap.counts.length
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.border
                    }
                    Rectangle {
                        x: Math.min(chart.width - 2, gap.modelData.ideal / 0.5 * chart.barWidth - 1)
                        width: 2
                        height: chart.height
                        color: Theme.amber
                        opacity: 0.8
                    }
                    Repeater {
                        model: gap.counts
                        delegate: Rectangle {
                            required property int modelData
                            required property int index
                            x: index * chart.barWidth + 1
                            width: Math.max(1, chart.barWidth - 2)
                            height: modelData > 0 ? Math.max(3, (chart.height - 4) * modelData / gap.most) : 0
                            y: chart.height - height
                            radius: 2
                            color: Theme.dit
                            opacity: 0.85
                        }
                    }
                }
                AppText {
                    text: (gap.modelData.count === 1 ? "1 pausa" : gap.modelData.count + " pausas")
                          + " · escala de 0 a 10 unidades"
                    kind: TextKind.Caption
                    Accessible.ignored: true
                }
            }
        }
    }

    AppText {
        objectName: "rhythmAdvice"
        width: parent.width
        text: panel.rhythm.advice
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Online

// Thirty days as bars: the title with the total, a scale on the left, one bar per day and a
// few day labels below. Pointing at a day shows its date and value. The bars are laid out in a
// 600 x 150 box stretched to the panel.
Rectangle {
    id: chart

    property string title: ""
    property string unit: ""
    // The bars' colour, one of the theme's.
    property color ink: Theme.amber
    property dailyChart figures

    readonly property var bars: figures.bars
    readonly property int count: figures.count
    property int pointed: -1

    implicitWidth: 600
    implicitHeight: column.implicitHeight + 44
    radius: Theme.radiusLarge
    color: Theme.surface
    border.color: Theme.border

    Accessible.role: Accessible.StaticText
    Accessible.name: title + ": " + figures.total + " em 30 dias"

    Column {
        id: column
        x: 22
        y: 22
        width: chart.width - 44
        spacing: 16

        Item {
            width: parent.width
            height: heading.implicitHeight
            AppText {
                id: heading
                kind: TextKind.Heading
                font.pixelSize: 16
                text: chart.title
                Accessible.ignored: true
            }
            AppText {
                anchors.right: parent.right
                anchors.baseline: heading.baseline
                kind: TextKind.Caption
                text: chart.figures.total + " em 30 dias"
                Accessible.ignored: true
            }
        }

        Item {
            id: plotArea
            width: parent.width
            height: 150 + 26

            // The scale: one line and one label per grid value.
            Item {
                id: scale
                width: 30
                height: 150
                Repeater {
                    model: chart.figures.grid
                    delegate: AppText {
                        required property chartGridLine modelData
                        x: scale.width - 6 - width
                        y: 150 - modelData.fraction * 150 - height / 2
                        kind: TextKind.Caption
                        font.pixelSize: 11
                        font.family: Theme.mono
                        color: Theme.textFaint
                        text: modelData.value
                        Accessible.ignored: true
                    }
                }
            }

            Item {
                id: plot
                anchors.left: scale.right
                anchors.right: parent.right
                height: 150
                readonly property real sx: width / 600
                readonly property real sy: height / 150

                Repeater {
                    model: chart.figures.grid
                    delegate: Rectangle {
                        required property chartGridLine modelData
                        width: plot.width
                        height: 1
                        y: modelData.y * plot.sy
                        color: Theme.alpha(Theme.white, 0.05)
                        Accessible.ignored: true
                    }
                }

                Repeater {
                    model: chart.bars
                    delegate: Rectangle {
                        required property chartBar modelData
                        required property int index
                        x: modelData.x * plot.sx
                        y: modelData.y * plot.sy
                        width: modelData.width * plot.sx
                        height: modelData.height * plot.sy
                        radius: Math.min(modelData.radius, width / 2)
                        color: chart.ink
                        opacity: chart.pointed < 0 || chart.pointed === index ? 0.9 : 0.45
                        Accessible.ignored: true
                    }
                }

                // The baseline.
                Rectangle {
                    y: plot.height - 1
                    width: plot.width
                    height: 1
                    color: Theme.borderStrong
                    Accessible.ignored: true
                }

                // A full-height area per day for pointing at it.
                Repeater {
                    model: chart.count
                    delegate: MouseArea {
                        required property int index
                        x: index * plot.width / chart.count
                        width: plot.width / chart.count
                        height: plot.height
                        hoverEnabled: true
                        onContainsMouseChanged: {
                            if (containsMouse)
                                chart.pointed = index
                            else if (chart.pointed === index)
                                chart.pointed = -1
                        }
                    }
                }

                Rectangle {
                    id: tip
                    visible: chart.pointed >= 0 && chart.pointed < chart.bars.length
                    readonly property var bar: visible ? chart.bars[chart.pointed] : null
                    x: Math.max(0, Math.min(plot.width - width,
                                            (chart.pointed + 0.5) / Math.max(1, chart.count) * plot.width - width / 2))
                    y: -8
                    width: tipText.implicitWidth + 20
                    height: tipText.implicitHeight + 12
                    radius: Theme.radiusSmall
                    color: Theme.surfaceRaised
                    border.color: Theme.borderStrong
                    Accessible.ignored: true
                    AppText {
                        id: tipText
                        anchors.centerIn: parent
                        kind: TextKind.Caption
                        color: Theme.text
                        text: tip.bar ? tip.bar.day + " · " + tip.bar.value + " " + chart.unit : ""
                        Accessible.ignored: true
                    }
                }

                // The day labels under the days 1, 11, 21 and 30.
                Repeater {
                    model: chart.figures.axis
                    delegate: AppText {
                        required property chartAxisLabel modelData
                        readonly property real centre: (modelData.index + 0.5) / Math.max(1, chart.count) * plot.width
                        x: Math.max(0, Math.min(plot.width - width, centre - width / 2))
                        y: plot.height + 8
                        kind: TextKind.Caption
                        font.pixelSize: 11
                        color: Theme.textFaint
                        text: modelData.text
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.DrillWidgets
import Ritmora.Exam

// One part's marks, cell by cell: right, wrong (with the expected character beneath), missing
// or extra, with the count and percentage in a badge.
Panel {
    id: review

    property examPart part
    property string note: ""

    Rectangle {
        width: badgeText.implicitWidth + 20
        height: badgeText.implicitHeight + 8
        radius: height / 2
        color: "transparent"
        border.color: review.part.passed ? Theme.success : Theme.danger
        AppText {
            id: badgeText
            anchors.centerIn: parent
            text: review.part.badge
            kind: TextKind.Label
            color: review.part.passed ? Theme.success : Theme.danger
        }
    }

    Flow {
        width: parent.width
        spacing: 4

        Repeater {
            model: review.part.marks
            delegate: Rectangle {
                id: cell
                required property examMarkCell modelData
                readonly property color tint: modelData.mark === CopyMark.Ok ? Theme.success
                                            : modelData.mark === CopyMark.Extra ? Theme.amber
                                            : modelData.mark === CopyMark.Missing ? Theme.textFaint
                                            : Theme.danger
                // Wide enough for a prosign such as "<HH>" and for the expected text under it.
                width: Math.max(28, shownText.implicitWidth + 12,
                                expectedText.visible ? expectedText.implicitWidth + 12 : 0)
                height: modelData.mark === CopyMark.Wrong ? 50 : 32
                radius: Theme.radiusSmall
                color: Theme.alpha(tint, 0.12)
                border.color: Theme.alpha(tint, 0.5)
                Accessible.role: Accessible.StaticText
                Accessible.name: cell.modelData.text + ": " + cell.modelData.tip

                HoverHandler { id: hover }
                HoverTip {
                    shown: hover.hovered
                    text: cell.modelData.tip
                }

                AppText {
                    id: shownText
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 5
                    text: cell.modelData.text
                    kind: TextKind.Mono
                    color: cell.modelData.mark === CopyMark.Missing ? Theme.textFaint : Theme.text
                    font.strikeout: cell.modelData.mark === CopyMark.Extra
                }
                AppText {
                    id: expectedText
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 28
                    visible: cell.modelData.mark === CopyMark.Wrong
                    text: cell.modelData.expected
                    kind: TextKind.Caption
                    color: Theme.success
                }
            }
        }
    }

    AppText {
        width: parent.width
        visible: review.note.length > 0
        text: review.note
        kind: TextKind.Caption
        color: Theme.textMuted
    }
}

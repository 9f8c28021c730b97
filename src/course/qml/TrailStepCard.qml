import QtQuick
import Ritmora.Theme
import Ritmora.Course
import Ritmora.Controls

// One step of the path: its mark on the line at the left and its card, a button that opens
// the stage (or the exam). The card shows the eyebrow, the title, the subtitle in the
// monospaced face, the blurb, the bar of its progress, the status and the action; a screen
// reader hears the eyebrow, title, status and action as the card's name and the subtitle and
// blurb as its description. A locked card is disabled and dimmed.
Item {
    id: step

    // A TrailStepState and a TrailNode.
    property int stepState: TrailStepState.Locked
    property int node: TrailNode.Lock
    property string nodeText: ""
    property int hue: 0
    property string eyebrow: ""
    property string title: ""
    property string subtitle: ""
    property string blurb: ""
    property bool hasProgress: true
    property real progress: 0
    property string status: ""
    property string action: ""
    // Whether the card can be pressed; a locked stage's cannot.
    property bool available: false
    property string accessibleName: ""
    property string accessibleDescription: ""

    // Space down to the next step, which the line below the mark crosses; 0 for the last step.
    property real lineGap: 0

    readonly property alias card: card
    readonly property bool done: stepState === TrailStepState.Done
    readonly property bool current: stepState === TrailStepState.Current

    signal activated()

    readonly property real railWidth: 72
    // The mark's centre sits level with the eyebrow and status line of the card.
    readonly property real markTop: 11

    implicitWidth: 720
    implicitHeight: card.implicitHeight

    StepTint {
        id: tint
        hue: step.hue
    }

    // The line down to the next mark: lit in the step's colour once the step is done.
    Rectangle {
        visible: step.lineGap > 0
        x: mark.x + mark.width / 2 - width / 2
        y: mark.y + mark.height + 8
        width: 2
        height: step.height + step.lineGap + step.markTop - y - 8
        radius: 1
        gradient: Gradient {
            GradientStop { position: 0; color: step.done ? tint.wash(0.75) : Theme.border }
            GradientStop { position: 1; color: step.done ? tint.wash(0.30) : Theme.border }
        }
        Accessible.ignored: true
    }

    TrailNodeMark {
        id: mark
        x: 0
        y: step.markTop
        node: step.node
        stepState: step.stepState
        nodeText: step.nodeText
        hue: step.hue
        opacity: step.available ? 1 : 0.75
    }

    Pressable {
        id: card
        x: step.railWidth
        width: step.width - step.railWidth
        enabled: step.available

        implicitHeight: body.implicitHeight + topPadding + bottomPadding
        topPadding: 22
        bottomPadding: 22
        leftPadding: 28
        rightPadding: 28

        Accessible.name: step.accessibleName
        Accessible.description: describe([step.accessibleDescription, unavailableNote])

        onClicked: step.activated()

        background: Rectangle {
            radius: Theme.radiusLarge
            color: card.down ? Theme.surfaceHover : card.hovered ? Theme.surfaceHoverFaint : Theme.surface
            border.color: card.hovered ? tint.wash(0.55)
                                       : step.current ? tint.wash(0.38) : Theme.border
            opacity: step.available ? 1 : 0.7

            Behavior on color {
                ColorAnimation { duration: 120 }
            }

            // A wash of the step's colour from the left, stronger on the current step.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: parent.radius - 1
                visible: step.available
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: tint.wash(step.current ? 0.10 : 0.045) }
                    GradientStop { position: 0.55; color: tint.wash(0) }
                }
            }

            FocusRing {
                shown: card.visualFocus
                innerRadius: parent.radius
            }
        }

        // The texts as plain children: an id inside the template's deferred content slot would
        // be resolved too early.
        Column {
            id: body
            x: card.leftPadding
            y: card.topPadding
            width: card.availableWidth
            spacing: 0
            opacity: step.available ? 1 : 0.55

            // The eyebrow, and the status at the right.
            Item {
                width: parent.width
                height: Math.max(eyebrowText.implicitHeight, statusPill.height)

                AppText {
                    id: eyebrowText
                    anchors.left: parent.left
                    anchors.right: statusPill.left
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: step.eyebrow
                    kind: TextKind.Eyebrow
                    color: step.available ? tint.accent : Theme.textMuted
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }

                Rectangle {
                    id: statusPill
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: statusRow.implicitWidth + 20
                    height: 26
                    radius: 13
                    color: step.done ? tint.wash(0.16) : step.available ? tint.wash(0.08)
                                                                        : Theme.alpha(Theme.white, 0.04)
                    border.color: step.done ? tint.wash(0.35) : step.available ? tint.wash(0.2)
                                                                               : Theme.border

                    Row {
                        id: statusRow
                        anchors.centerIn: parent
                        spacing: 6

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: step.done || !step.available
                            name: step.done ? "check" : "lock"
                            size: 13
                            color: step.done ? tint.accent : Theme.textMuted
                        }

                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: step.status
                            kind: TextKind.Label
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: step.available ? (step.done ? tint.accent : Theme.text)
                                                  : Theme.textMuted
                            Accessible.ignored: true
                        }
                    }
                }
            }

            AppText {
                width: parent.width
                topPadding: 10
                text: step.title
                font.family: Theme.serif
                font.pixelSize: 27
                font.weight: Font.Bold
                font.letterSpacing: -0.3
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }

            AppText {
                width: parent.width
                topPadding: 4
                visible: step.subtitle.length > 0
                text: step.subtitle
                kind: TextKind.Mono
                font.pixelSize: 13
                color: step.available ? tint.soft : Theme.textMuted
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }

            AppText {
                width: Math.min(parent.width, 780)
                topPadding: 10
                visible: step.blurb.length > 0
                text: step.blurb
                kind: TextKind.Body
                color: Theme.textMuted
                Accessible.ignored: true
            }

            // The bar and the action.
            Item {
                width: parent.width
                height: 18 + Math.max(bar.height, actionRow.implicitHeight)
                visible: step.hasProgress || step.action.length > 0

                Rectangle {
                    id: bar
                    visible: step.hasProgress
                    anchors.left: parent.left
                    anchors.right: actionRow.visible ? actionRow.left : parent.right
                    anchors.rightMargin: actionRow.visible ? 28 : 0
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: (actionRow.implicitHeight - height) / 2
                    height: 6
                    radius: 3
                    color: Theme.track

                    Rectangle {
                        objectName: "barFill"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: Math.max(0, Math.min(1, step.progress)) * parent.width
                        visible: width > 0
                        radius: parent.radius
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: tint.accentDeep }
                            GradientStop { position: 1; color: tint.accent }
                        }
                    }
                }

                Row {
                    id: actionRow
                    visible: step.action.length > 0
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    spacing: 8

                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: step.action
                        kind: TextKind.Label
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: tint.accent
                        Accessible.ignored: true
                    }

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrowRight"
                        size: 17
                        color: tint.accent
                        // Leans forward while the pointer is on the card.
                        transform: Translate {
                            x: card.hovered ? 3 : 0
                            Behavior on x {
                                NumberAnimation { duration: 140; easing.type: Easing.OutCubic }
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Online

// One score of the satisfaction question, coloured by its category: red for 0 to 6, amber for
// 7 and 8, green for 9 and 10. Unchosen, the number sits on a faint wash of its colour; chosen,
// the button fills with it.
Pressable {
    id: control

    // An NpsCategoryKind.
    property int category: NpsCategoryKind.Detractor

    readonly property color hue: category === NpsCategoryKind.Promoter ? Theme.success
                               : category === NpsCategoryKind.Passive ? Theme.amber : Theme.danger

    implicitWidth: 38
    implicitHeight: 38
    // The dialog's score decides what is chosen; a press only asks for it.
    checkable: false
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked

    contentItem: AppText {
        text: control.text
        kind: TextKind.Label
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.checked ? Theme.inkOnAmber : control.hue
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: Theme.radiusSmall + 2
        scale: control.down ? 0.96 : 1
        color: control.checked ? control.hue
                               : Theme.alpha(control.hue, control.hovered ? 0.22 : 0.12)
        border.width: 1
        border.color: Theme.alpha(control.hue, control.checked ? 1 : 0.45)

        Behavior on color {
            ColorAnimation { duration: 120 }
        }

        FocusRing {
            shown: control.visualFocus
            innerRadius: parent.radius
        }
    }
}

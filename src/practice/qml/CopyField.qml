import QtQuick
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls

// The multi-line field the learner types the copy into: a dark well in the monospaced face,
// no spelling help, the text shown as the view model keeps it (upper case).
T.TextArea {
    id: field

    property string label: "Sua cópia"

    implicitWidth: 480
    implicitHeight: Math.max(140, contentHeight + topPadding + bottomPadding)
    padding: 16
    wrapMode: TextEdit.Wrap
    color: Theme.text
    selectionColor: Theme.alpha(Theme.amber, 0.35)
    selectedTextColor: Theme.text
    placeholderTextColor: Theme.textFaint
    font.family: Theme.mono
    font.pixelSize: 20
    font.letterSpacing: 2
    selectByMouse: true
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase | Qt.ImhNoAutoUppercase

    // Tab and Shift+Tab move on, as in every other field: a copy has no use for a tab.
    Keys.onTabPressed: (event) => {
        nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        event.accepted = true
    }
    Keys.onBacktabPressed: (event) => {
        nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        event.accepted = true
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: label
    Accessible.description: placeholderText

    background: Rectangle {
        radius: Theme.radius
        color: Theme.page
        border.color: field.activeFocus ? Theme.amber : Theme.border

        FocusRing {
            shown: field.activeFocus
            innerRadius: parent.radius
        }
    }
}
